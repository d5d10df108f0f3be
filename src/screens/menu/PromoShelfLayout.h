// The promoted apps' row under the leave question, and the tile it copies for each app.
#pragma once

namespace th {

class GameObject;
class MenuKit;

class PromoShelfLayout {
  public:
    // Adds the shelf to the question's root; the row is hidden until the stored list fills it.
    static void build(MenuKit& kit, GameObject& questionRoot);
};

}  // namespace th
