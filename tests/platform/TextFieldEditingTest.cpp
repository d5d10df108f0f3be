// Editing a text field with the keys a player uses: the caret keys, Delete and Backspace at the
// caret, select all, pastes and the character limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/InputEvent.h"
#include "platform/TextInput.h"

namespace th::test {
namespace {

// Drives a text field through posted input events and compares the text, caret and selection that
// result. SetUp builds a scene with one field. A test then sets its text and focuses it by code,
// which puts the caret at the end, and send() posts the keys and runs a frame so that the field
// handles them. look() turns the state into one string, so a single comparison covers text, caret
// and selection.
class TextFieldEditingTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        open("Test", [](Engine& e) {
            GameObject& f = e.createObject("field");
            f.setSize({300, 60});
            f.addComponent<TextInput>();
        });
        field = engine.find("field")->getComponent<TextInput>();
    }
    // The events reach the field through the engine, as a window's would.
    void send(const std::vector<InputEvent>& events) {
        // All events are posted before the one frame below, so a list of keys is handled in order
        // within a single frame.
        for (const InputEvent& e : events) {
            engine.postEvent(e);
        }
        frames(1);
    }
    // The text with the caret shown as '|' and a selection in brackets.
    [[nodiscard]] std::string look() const {
        std::string t = field->text();
        if (field->hasSelection()) {
            // The closing bracket goes in first: inserting the opening one earlier in the text
            // would shift the end position.
            t.insert(field->selectionEnd(), "]");
            t.insert(field->selectionBegin(), "[");
        }
        // At the end of a selection the caret stands behind both brackets, hence + 2. With "Guest"
        // all selected the caret is 5, so the bar goes in at 7 and gives "[Guest]|". A caret at
        // the start of the selection needs no shift and is shown before the opening bracket.
        t.insert(field->hasSelection() && field->caret() == field->selectionEnd()
                     ? field->caret() + 2
                     : field->caret(),
                 "|");
        return t;
    }
    static InputEvent key(Key k) { return InputEvent::keyDown(k); }

    TextInput* field = nullptr;
};

TEST_F(TextFieldEditingTest, FocusedByCodeTheFieldTakesTheKeysWithTheCaretAtTheEnd) {
    field->setText("Guest");
    field->focus();
    // The caret goes from 5 to 4, so the X lands between "s" and "t".
    send({key(Key::Left), InputEvent::typed("X")});
    EXPECT_EQ(look(), "GuesX|t");
    EXPECT_FALSE(engine.input().anyKeyPressedThisFrame()) << "the field took the key";
}

TEST_F(TextFieldEditingTest, TheCaretKeysDeleteAndBackspaceWorkWhereTheCaretIs) {
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        const char* after;
    };
    // Each case begins with "abcd" and the caret at 4. For example, Left twice moves it to 2 and
    // Backspace then erases the "b", which leaves "a|cd".
    const std::vector<Case> cases{
        {"Home then type", {key(Key::Home), InputEvent::typed("A")}, "A|abcd"},
        {"Left twice, Backspace",
         {key(Key::Left), key(Key::Left), InputEvent::backspace()},
         "a|cd"},
        {"Home, Delete", {key(Key::Home), key(Key::Delete)}, "|bcd"},
        {"Delete at the end does nothing", {key(Key::Delete)}, "abcd|"},
        {"Backspace at the start does nothing", {key(Key::Home), InputEvent::backspace()}, "|abcd"},
        {"Right stops at the end", {key(Key::Right), key(Key::Right)}, "abcd|"},
        {"Left stops at the start",
         {key(Key::Home), key(Key::Left), InputEvent::typed("z")},
         "z|abcd"},
        {"End after Home", {key(Key::Home), key(Key::End), InputEvent::typed("!")}, "abcd!|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one field. These two calls have to bring the caret back to the end,
        // wherever the case before left it.
        field->setText("abcd");
        field->focus();
        send(c.events);
        EXPECT_EQ(look(), c.after);
    }
}

TEST_F(TextFieldEditingTest, SelectAllIsReplacedByTypingAndErasedByEitherKey) {
    for (const InputEvent& eraser :
         {InputEvent::typed("Ann"), InputEvent::backspace(), key(Key::Delete)}) {
        field->setText("Guest");
        field->focus();
        send({key(Key::SelectAll)});
        EXPECT_EQ(look(), "[Guest]|");
        send({eraser});
        // Typed text takes the place of the selection, while both erasing keys leave the field
        // empty.
        EXPECT_EQ(field->text(), eraser.type == InputEvent::Type::Text ? "Ann" : "");
        EXPECT_FALSE(field->hasSelection());
    }
    // Left and Right leave a selection at its ends.
    field->setText("Guest");
    field->focus();
    // Left drops the selection and puts the caret at its start, so the ">" comes before the "G".
    send({key(Key::SelectAll), key(Key::Left), InputEvent::typed(">")});
    EXPECT_EQ(look(), ">|Guest");
}

TEST_F(TextFieldEditingTest, APasteIsOneLineAndStopsAtTheLimit) {
    field->setCharacterLimit(8);
    field->setText("abcd");
    field->focus();
    // Four of the eight characters are taken. The line breaks and the tab are dropped from the
    // paste, leaving "12345678", of which the first four fit.
    send({key(Key::Home), InputEvent::typed("12\n34\r\t5678")});
    // Only four characters fit; what follows the caret stays.
    EXPECT_EQ(look(), "1234|abcd");
    send({InputEvent::typed("x")});
    EXPECT_EQ(field->text(), "1234abcd");
    // A selection makes room for what replaces it.
    send({key(Key::SelectAll), InputEvent::typed("a much longer name")});
    // The eight selected characters are given up first, so the new text gets the whole limit of 8.
    EXPECT_EQ(field->text(), "a much l");
}

TEST_F(TextFieldEditingTest, CharactersOfSeveralBytesMoveAndEraseWhole) {
    field->setCharacterLimit(4);
    field->setText("");
    field->focus();
    // Two, three, one and one bytes in UTF-8: seven bytes but four characters, which just fills
    // the limit.
    send({InputEvent::typed("é€ab")});
    EXPECT_EQ(field->text(), "é€ab");
    // Right steps over both bytes of "é", and Delete takes all three of "€".
    send({key(Key::Home), key(Key::Right), key(Key::Delete)});
    EXPECT_EQ(field->text(), "éab");
    // Three characters are left, so "ü" fits as the fourth and "ö" is refused.
    send({InputEvent::typed("ü"), InputEvent::typed("ö")});
    EXPECT_EQ(field->text(), "éüab") << "the limit counts characters, not bytes";
    send({InputEvent::backspace()});
    EXPECT_EQ(field->text(), "éab");
}

TEST_F(TextFieldEditingTest, KeysReachTheGameAgainOnceEditingEnds) {
    field->focus();
    // Enter ends the editing, so the Left sent in the next frame goes past the field to the game's
    // input.
    send({InputEvent::enter()});
    EXPECT_FALSE(field->focused());
    send({key(Key::Left)});
    EXPECT_TRUE(engine.input().keyPressedThisFrame(Key::Left));
}

}  // namespace
}  // namespace th::test
