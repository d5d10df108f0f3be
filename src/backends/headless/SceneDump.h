// The scene tree as JSON text: path, name, tag, active, position and label text of each object,
// inactive objects included.
#pragma once

#include <string>

namespace th {

class Engine;

class SceneDump {
  public:
    [[nodiscard]] static std::string toJson(const Engine& engine);
};

}  // namespace th
