// Laying out a question: dimmed screen, panel, title, line of text and one or two answers.
#include "screens/menu/QuestionLayout.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "screens/menu/MenuKit.h"

namespace th {

// Builds the overlay, dialog, text and buttons, hides the root and hands back pointers to the root
// and buttons. No handler is attached here, so the caller wires the answers and shows the root.
QuestionLayout::Built QuestionLayout::build(MenuKit& kit, const std::string& name,
                                            const std::string& title, const std::string& text,
                                            const std::string& yesCaption,
                                            const std::string& noCaption) {
    Built built;
    GameObject& root = kit.overlay(name, 700);
    GameObject& dialog = kit.dialog("Dialog", &root, {860.0F, 440.0F}, title);
    kit.label("Text", &dialog, {0.0F, 30.0F, 0.0F}, {740.0F, 110.0F}, text, 40.0F, MenuKit::kCream);
    const bool twoAnswers = !noCaption.empty();
    // With two answers, yes is red at -170 and no is green at 170, which leaves a gap of 60
    // between buttons 280 wide. A single answer is centred and green.
    built.yes = &kit.button(name + "Yes", &dialog, {twoAnswers ? -170.0F : 0.0F, -120.0F, 0.0F},
                            {280.0F, 104.0F},
                            twoAnswers ? MenuArt::Face::Red : MenuArt::Face::Green, yesCaption);
    if (twoAnswers) {
        built.no = &kit.button(name + "No", &dialog, {170.0F, -120.0F, 0.0F}, {280.0F, 104.0F},
                               MenuArt::Face::Green, noCaption);
    }
    root.setActive(false);
    built.root = &root;
    return built;
}

}  // namespace th
