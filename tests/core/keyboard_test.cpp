/*
 * Drives the on-screen keyboard by simulated taps and checks the text that reaches the fields. A
 * test first calls openFields, which restarts the game in the chosen mode and builds the fields,
 * then taps a field to bring the keyboard up. Keys are tapped by object name, and Session::textOf
 * reads back what a field shows.
 */
#include "core/keyboard.h"

#include "core/input_aids.h"
#include "core/keys.h"
#include "kit/widgets.h"
#include "support/game_test.h"

namespace moxa {
namespace {

struct Keyboard : GameTest {
  /// A plain field "Name", one at the bottom named "Low", and letter boxes "1" to "5" of which "3" is given.
  void openFields(bool handheld = true) {
    app.nextSettings().handheld = handheld;
    app.restart();
    openBook(app, kRombel1);
    stageCanvas([](const Ref<Object>& canvas) {
      addField(canvas, "Name", "person", "User name", {0, 200}, {400, 70});
      addField(canvas, "Low", "person", "User name", {-560, -250}, {140, 70});
      for (const int i : numbers(5, 1)) {
        const auto box = addField(canvas, std::to_string(i), "star", "Send", {i * 110 - 330, 60}, {100, 70});
        box->characterLimit = 1;
        box->interactable = i != 3;
        box->setText(i == 3 ? "X" : kEmptyBox);
        box->object()->add<PulaInput>();
      }
    });
    app.wait(0.2f);
  }
  void tapKeys(const std::string& letters) {
    // A key's object is named "t" plus the place of its character in listaTeclas, so a character
    // outside that list has no key to tap.
    for (const char letter : letters) app.tap(fmt::format("t{}", TecladoFuncoes::listaTeclas.find(letter)));
  }
  static std::string word() {
    std::string letters;
    for (const int i : numbers(5, 1)) letters += Session::textOf(std::to_string(i));
    return letters;
  }
};

TEST_F(Keyboard, TypesIntoTheTappedFieldUntilATapElsewhere) {
  openFields();
  app.tap("Name");
  EXPECT_FALSE(input().wantsDeviceKeyboard());
  for (int i = 0; i < 3; ++i) app.tap("TeclaApagar");
  tapKeys("ab");
  app.wait(1);
  // Shift, space, "c1" and one deletion turn "ab" into "ab C", so the shift has to outlast both
  // the wait and the space.
  app.tap("TeclaMaiuscula");
  app.wait(1);
  app.tap("TeclaEspaco");
  tapKeys("c1");
  app.tap("TeclaApagar");
  EXPECT_EQ(Session::textOf("Name"), "ab C");

  app.wait(1);
  app.tap(Vec2{30, 400});
  app.wait(0.3f);
  EXPECT_FALSE(find("Tecladao"));
}

TEST_F(Keyboard, IsNotUsedOutsideHandheldMode) {
  openFields(false);
  app.tap("Name");
  EXPECT_FALSE(find("Tecladao"));
  EXPECT_TRUE(input().wantsDeviceKeyboard());
}

TEST_F(Keyboard, OpensWhereItWasLeftButNeverOverTheField) {
  openFields();
  app.tap("Name");
  const Vec2 grip = tapArea(*find("Tecladao")).at({0.93f, 0.87f});
  app.drag(grip, grip + Vec2{100, 50});
  const Vec2 left = find("Tecladao")->worldPosition();
  // The drag adds its 100 to the 640 where the keyboard stood.
  EXPECT_NEAR(keys::posXT.get(), 740, 0.01);
  app.tap("BtnFecharTeclado");
  app.tap("Name");
  EXPECT_EQ(find("Tecladao")->worldPosition(), left);

  app.tap("Low");
  EXPECT_GT(tapArea(*find("Tecladao")).min.y, tapArea(*find("Low")).max.y);
}

TEST_F(Keyboard, LetterBoxesTakeCapitalsAndSkipGivenLetters) {
  openFields();
  app.tap("1");
  tapKeys("abc");
  EXPECT_EQ(word(), "ABXC_");
  // With box 3 given, "abc" has filled 1, 2 and 4. Going back from 4 passes 3 and empties 2.
  find<PulaInput>("4")->teclaTabContrario();
  EXPECT_EQ(word(), "A_XC_");
  EXPECT_EQ(PulaInput::SelecionaPrimeiroVazio(), find("2"));
  // The d fills box 2; the e passes 3 and the full 4 to reach 5.
  tapKeys("de");
  EXPECT_EQ(word(), "ADXCE");
  app.tap("TeclaApagar");
  EXPECT_EQ(word(), "ADXC_");
}

}  // namespace
}  // namespace moxa
