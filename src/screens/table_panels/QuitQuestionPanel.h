// The table's quit question over everything on the table, hidden until the back key.
#pragma once

namespace th {

class Engine;
class WindowManager;

class QuitQuestionPanel {
  public:
    static constexpr int kSortingOrder = 800;

    // A root named "QuitCanvas" carrying the quit confirmation; Yes is "QuitYes", No "QuitNo".
    static WindowManager& build(Engine& engine);
};

}  // namespace th
