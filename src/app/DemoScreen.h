// A small built-in screen ("Demo") that opens first until the game's menu exists.
#pragma once

namespace th {

class Engine;

class DemoScreen {
  public:
    static constexpr const char* kName = "Demo";
    static void registerWith(Engine& engine);

  private:
    static void build(Engine& engine);
};

}  // namespace th
