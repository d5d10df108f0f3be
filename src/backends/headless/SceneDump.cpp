// Writes the scene tree as JSON for scripts and people reading a run.
#include "backends/headless/SceneDump.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

namespace th {
namespace {
using Json = nlohmann::ordered_json;

Json position(Vec3 p) {
    return Json::array({p.x, p.y, p.z});
}

Json dumpObject(const GameObject& o) {
    Json j;
    j["path"] = o.path();
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["active"] = o.activeInHierarchy();
    j["position"] = position(o.localPosition());
    j["world"] = position(o.worldPosition());
    if (const Label* label = o.getComponent<Label>()) {
        j["text"] = label->text();
    }
    if (o.childCount() > 0) {
        Json children = Json::array();
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            children.push_back(dumpObject(o.child(i)));
        }
        j["children"] = std::move(children);
    }
    return j;
}
}  // namespace

std::string SceneDump::toJson(const Engine& engine) {
    Json out;
    out["screen"] = engine.screens().currentName();
    out["frame"] = engine.frameCount();
    Json roots = Json::array();
    for (const GameObject* r : engine.scene().rootsInDrawOrder()) {
        roots.push_back(dumpObject(*r));
    }
    out["objects"] = std::move(roots);
    // Replace rather than throw on text that is not UTF-8 (a name typed by the player).
    return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace th
