/*
 * Checks the shared pieces that games build on: lesson endings, shuffles, tweens, click blocking,
 * small behaviours and the message box. A test either sets shared state and calls a static method,
 * or stages a few objects and lets frames pass before it looks. A Ref kept outside the staging
 * lambda turns false when its object is destroyed, which is how removal is seen.
 */
#include "core/shared_state.h"
#include "core/shuffle.h"
#include "core/small_behaviours.h"
#include "core/studio_tween.h"
#include "core/utilities.h"
#include "kit/widgets.h"
#include "support/game_test.h"

namespace moxa {
namespace {

using Core = GameTest;

TEST_F(Core, TheCommonEndCompletesALessonForEveryStudentOnTheDevice) {
  for (const std::string student : {"1234", "1235"}) {
    keys::CodAluno.set(student);
    keys::livroEscolhido.set(kRombel2);
    shared<EstaticosQZ>() = {.LessonClicada = 3, .Tipo = "C"};
    // Two of these flags start opposite to what is expected below, so the check fails if the
    // ending leaves them alone.
    flags() = {.inMenu = true, .EmDidatico = true, .liberaMovimento = false};
    EstaticosQZ::AcabouGame(10);
    app.step();
    EXPECT_EQ(prefs().get<int>("48" + student + "CHALLENGE_Comp3"), 10);
    EXPECT_THAT(scenes().names(), ElementsAre("Adventure"));
    EXPECT_TRUE(flags().liberaMovimento && !flags().EmDidatico);
  }
  // A later, poorer ending must leave the 10 already kept for this lesson.
  EstaticosQZ::AcabouGame(4);
  EXPECT_EQ(prefs().get<int>("_VOQZ_PTSC3"), 10);
  EXPECT_EQ(prefs().get<int>("totalJogo"), 40);
}

TEST_F(Core, EachShuffleGivesExactlyItsOwnOrders) {
  std::set<List<int>> any, allMoved, lastStays;
  // With six equally likely orders, the chance that 200 rounds miss one is about one in 10^15, so
  // the exact sets below are steady.
  for (int round = 0; round < 200; ++round) {
    any.insert(uteis::RandomizaArrayInt(3));
    List<int> items = numbers(3);
    Randomizar::randomizaQualquerArray(items);
    allMoved.insert(items);
    // The list is filled afresh because the shuffle before changed its order, and Embaralharlista
    // empties the list it is given.
    items = numbers(3);
    lastStays.insert(Util::Embaralharlista(items));
    ASSERT_THAT(items, IsEmpty());
  }
  EXPECT_THAT(any, SizeIs(6));
  // Of the six orders of 0, 1, 2, these two alone leave no number in its place. The set sorts its
  // lists, so ElementsAre can name them in order.
  EXPECT_THAT(allMoved, ElementsAre(List<int>{1, 2, 0}, List<int>{2, 0, 1}));
  EXPECT_THAT(lastStays, ElementsAre(List<int>{0, 1, 2}, List<int>{1, 0, 2}));
}

TEST_F(Core, StudioTweensLoopFadeAndFill) {
  Ref<Object> looping, fading, filling;
  stageCanvas([&](Ref<Object> canvas) {
    looping = canvas->addChild("Looping");
    const Ref<ZNQTween> loop = looping->add<ZNQTween>();
    loop->posicao = {.ativo = true, .doEstadoAtual = false, .inicio = {100, 0}, .destino = {200, 0}, .tempo = 1};
    loop->Loop = true;
    fading = canvas->addChild("Fading");
    filling = addImage(canvas, "Filling", picture("icons/star"), {}, {100, 100});
    const Ref<IZNQTween> tweener = canvas->add<IZNQTween>();
    tweener->IniciarTweenAlpha(fading, 1, 1, 1, false, 0, true);
    tweener->IniciarTweenFill(filling, 0.25f, 1);
  });
  // Starting the tweens must set the first values at once, before a frame passes.
  EXPECT_EQ(fading->opacity, 0);
  EXPECT_EQ(filling->get<Image>()->fillAmount, 0);
  app.wait(1.5f);
  // After 1.5 seconds the loop is halfway through its second run from 100 to 200, at 150. The fade
  // has gone up for a second and is halfway down again; by 2.1 seconds it is over and the object
  // is hidden.
  EXPECT_NEAR(looping->position.x, 150, 5);
  EXPECT_NEAR(fading->opacity, 0.5f, 0.05f);
  EXPECT_EQ(filling->get<Image>()->fillAmount, 1);
  app.wait(0.6f);
  EXPECT_FALSE(fading->isShown());
}

TEST_F(Core, UnblockingLeavesOffTheCollidersThatWereOffBefore) {
  Ref<BloquearClick> blocker;
  List<Ref<BoxCollider>> colliders;
  stage([&](Scene& scene) {
    for (const char* name : {"Menu", "Marker", "SolvedObstacle"})
      colliders.push_back(scene.add(name)->add<BoxCollider>(Vec2{1}));
    colliders[2]->setEnabled(false);
    blocker = colliders[0]->object()->add<BloquearClick>();
  });
  const auto enabled = [&] {
    return List<int>{colliders[0]->isEnabled(), colliders[1]->isEnabled(), colliders[2]->isEnabled()};
  };
  blocker->LoadLista();
  // The object passed in keeps its collider on, while the others go off.
  blocker->BloquearClicks(blocker->object());
  EXPECT_THAT(enabled(), ElementsAre(1, 0, 0));
  blocker->DesbloquearClicks();
  // Turning every collider on again would also wake the third, which was off before the blocking.
  EXPECT_THAT(enabled(), ElementsAre(1, 1, 0));
}

TEST_F(Core, TheOlderEndScoresWithoutGoingNegativeOrDividingByZero) {
  scenes().catalogue().addScene("score", [](Scene&) {});
  // The first case fits (7 - 2) / 4 * 10 = 12.5, cut to 12. More wrong than right gives 0, and so
  // do no questions at all.
  for (const auto [right, wrong, questions, points] : {std::array{7, 2, 4, 12}, {3, 5, 4, 0}, {3, 0, 0, 0}}) {
    Util::AcabouJogoGenerico(right, wrong, questions, "quiz");
    EXPECT_EQ(keys::pontoFinalJogoInmediato1.get(), points);
  }
  // The two later endings scored 0, so the key holds the best score, not the last.
  EXPECT_EQ(prefs().get<int>("quiz"), 12);
}

TEST_F(Core, SmallBehavioursTidyUpAfterAVanishedImageAndSoundOncePerBurstOfPresses) {
  Ref<Object> fading, companion, answer;
  stageCanvas([&](Ref<Object> canvas) {
    canvas->addChild("Efeitos_Audio")->add<AudioSource>();
    canvas->add<somQuandoClica>()->audio = clip("Efeitos/tap");
    answer = addIcon(canvas, "star", {}, 50);
    answer->setTag("resposta");
    fading = addIcon(canvas, "star", {}, 50);
    fading->add<removeObjeto>()->alvo = companion = canvas->addChild("Companion");
    fading->add<removeRespostas>()->tag = "resposta";
  });
  app.tap(kScreenCenter);
  // The second tap follows with no wait between, so both belong to one burst and make one sound.
  app.tap(kScreenCenter);
  EXPECT_THAT(app.heard, SizeIs(1));
  EXPECT_TRUE(companion);

  // An alpha of zero is what sets off both behaviours: one destroys the companion, the other makes
  // the tagged answer transparent but leaves it in the scene.
  fading->get<Image>()->color.a = 0;
  app.step();
  EXPECT_FALSE(companion);
  EXPECT_EQ(answer->get<Image>()->color.a, 0);
}

TEST_F(Core, TheMessageBoxShowsItsMessageUntilItIsClosed) {
  stageCanvas([](Ref<Object>) {});
  Dialogo::MENSAGEM("Olá");
  app.wait(0.5f);
  EXPECT_EQ(Session::textOf("TxtMensagem"), "Olá");
  // Closing has to remove the box itself, not just hide its text, as the next line looks for the
  // whole object.
  app.tap("BtnFechar");
  EXPECT_FALSE(find("Dialogo"));
}

}  // namespace
}  // namespace moxa
