// A fresh engine with one screen built by the test, stepped at 30 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace th::test {

// Writes each lifecycle call of its object into a shared journal as "<name>.<call>".
class Probe : public Cloneable<Probe> {
  public:
    Probe(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    int updates = 0;
    int fixedUpdates = 0;

  protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        if (updates++ == 0) {
            note("update");
        }
    }
    void fixedUpdate() override { ++fixedUpdates; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

  private:
    void note(const char* what) { journal_->push_back(name_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string name_;
};

// A component with nothing of its own, to own sequences and delayed calls.
class Host : public Cloneable<Host> {};

class EngineFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override {
        Log::setEnabled(false);
        Log::startCapture();
    }
    void TearDown() override {
        Log::stopCapture();
        Log::setEnabled(true);
    }

    // Registers a screen and opens it at once.
    void open(const std::string& name, std::function<void(Engine&)> build) {
        engine.screens().registerScreen(name, std::move(build));
        ASSERT_TRUE(engine.openFirstScreen(name));
    }
    // An open screen with one object carrying a Host.
    Host& openWithHost() {
        open("Test", [](Engine& e) { e.createObject("host").addComponent<Host>(); });
        return *engine.find("host")->getComponent<Host>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.step(kFrame);
        }
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Declared before the engine: components still write to it while the engine closes.
    std::vector<std::string> journal;
    Engine engine;
};

}  // namespace th::test
