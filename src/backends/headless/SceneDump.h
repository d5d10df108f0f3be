// The scene tree as JSON text: path, name, tag, active, position and label text of each object.
#pragma once

#include <string>

namespace th {

class Scene;

class SceneDump {
  public:
    [[nodiscard]] static std::string toJson(const Scene& scene);
};

}  // namespace th
