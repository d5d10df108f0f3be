// Short in-game messages that float at the top or bottom of the screen for a few seconds.
#pragma once

#include <string>

namespace th {

class Engine;
class GameObject;

// Stateless: every message is a copy of the "Message" resource template that destroys itself.
class Toast {
  public:
    enum class LENGTH : int { LONG = 0, MEDIUM = 1, SHORT = 2 };
    enum class POSITION : int { TOP = 0, BOTTOM = 1 };

    // The resource name of the message template; its first child is the box with a Label.
    static constexpr const char* kTemplateName = "Message";

    // Logs and shows nothing when the template is missing or has no box.
    static void ShowToast(Engine& engine, const std::string& msg, POSITION position, LENGTH length);
    // A message box that stays until its maker destroys it; null when there is no template.
    static GameObject* MakeMessage(Engine& engine, const std::string& msg, POSITION position);
    // 100 units inside the chosen edge, centred.
    static void SetPosition(GameObject& box, POSITION position);
    static void RemoveClone(GameObject& clone, LENGTH time);

    // Seconds a message stays: 3 for LONG (and any unknown value), 2 MEDIUM, 1 SHORT.
    [[nodiscard]] static double seconds(LENGTH length);
};

}  // namespace th
