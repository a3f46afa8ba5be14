/*
 * Checks the life of objects, scripts and scenes: the order of callbacks, when loads take effect,
 * how far a fault reaches, and when sequences run and end. Witness, click handlers and sequences
 * append to one shared journal. The tests compare it as a list, so the order and the absence of an
 * entry count as much as its presence. app.step runs a single frame, which makes visible what
 * waits for the next one.
 */
#include "support/game_test.h"

namespace moxa {
namespace {

using Journal = std::shared_ptr<List<std::string>>;

/// Writes down its callbacks.
class Witness final : public Behaviour {
 public:
  explicit Witness(Journal journal) : journal_(std::move(journal)) {}
  // Read in onDestroy, to show whether another object of the scene can still be reached at that
  // moment.
  Ref<Object> neighbour;

  void onStart() override { note("start"); }
  void onFrame() override {
    // Noting the first frame alone keeps the journal independent of how many frames a test runs.
    if (!std::exchange(hadFrame_, true)) note("frame");
  }

 private:
  void onWake() override { note("wake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note(neighbour ? "destroy beside " + neighbour->name() : "destroy"); }
  void note(const std::string& what) { journal_->push_back(what); }

  Journal journal_;
  bool hadFrame_ = false;
};

struct SceneLife : GameTest {
  // Shared, because the fixture's members are destroyed before its base GameTest, and a Witness
  // may still write while the game shuts down.
  Journal journal = std::make_shared<List<std::string>>();
  Ref<Script> script;

  void stageScript() {
    stage([&](Scene& scene) { script = scene.add("Owner")->add<Script>(); });
  }
};

TEST_F(SceneLife, AnObjectHiddenAtLoadSetsItselfUpOnceWhenFirstShown) {
  Ref<Object> object;
  stage([&](Scene& scene) {
    object = scene.add("Late");
    object->add<Witness>(journal);
    object->hide();
  });
  EXPECT_THAT(*journal, IsEmpty());
  EXPECT_FALSE(find("Late"));

  object->show();
  app.step();
  object->hide();
  object->show();
  app.step();
  // The first show wakes and enables at once, while start and frame come with the step. The second
  // show only enables: waking and starting happen once.
  EXPECT_THAT(*journal, ElementsAre("wake", "enable", "start", "frame", "disable", "enable"));
  EXPECT_EQ(find("Late"), object);
}

TEST_F(SceneLife, QuittingLetsEveryDestroyCallbackReadItsScene) {
  stage([&](Scene& scene) {
    const Ref<Object> earlier = scene.add("Earlier");
    scene.add("Later")->add<Witness>(journal)->neighbour = earlier;
  });
  app.restart();
  EXPECT_EQ(journal->back(), "destroy beside Earlier");
}

TEST_F(SceneLife, LoadsTakeEffectInTheNextFrameAndOnlyALoneLoadChangesTheActiveScene) {
  for (const char* name : {"A", "B", "C"}) scenes().catalogue().addScene(name, [](Scene&) {});
  // The requests wait for the next frame, so the count is still 0 after them. Unloading C, which
  // is not loaded, has no effect.
  scenes().loadAlone("A");
  scenes().load("B");
  scenes().unload("C");
  EXPECT_EQ(scenes().count(), 0);
  app.step();
  EXPECT_THAT(scenes().names(), ElementsAre("A", "B"));
  EXPECT_EQ(scenes().activeName(), "A");

  scenes().loadAlone("C");
  app.step();
  EXPECT_THAT(scenes().names(), ElementsAre("C"));
}

TEST_F(SceneLife, AHandlerThatUnloadsItsOwnSceneRunsOn) {
  Ref<Object> button;
  stageCanvas([&](Ref<Object> canvas) {
    button = canvas->addChild("Quit", {}, {100, 100});
    onClick(button, [&] {
      scenes().unload("Stage");
      // Right after the unload the handle already tests false, yet the object must last until the
      // handler returns, so its name can still be read. Once the tap is over, the same call
      // throws.
      journal->push_back(button ? "still there" : "gone, but named " + button->name());
    });
  });
  app.tap("Quit");
  EXPECT_THAT(*journal, ElementsAre("gone, but named Quit"));
  EXPECT_THROW(button->name(), std::logic_error);
}

TEST_F(SceneLife, AFaultEndsOneHandlerAndNamesWhereItHappened) {
  Ref<Object> stale;
  stageCanvas([&](Ref<Object> canvas) {
    stale = canvas->addChild("Doomed");
    const Ref<Object> button = canvas->addChild("Faulty", {}, {100, 100});
    // The first handler uses a handle to a destroyed object and the second reads index 3 of an
    // empty list. Each fault ends its own handler, so the third still runs.
    onClick(button, [&] { stale->hide(); });
    onClick(button, [&] { journal->push_back((*journal)[3]); });
    onClick(button, [&] { journal->push_back("third"); });
  });
  stale->destroy();
  app.step();
  app.tap("Faulty");
  EXPECT_THAT(app.takeErrors(), ElementsAre("scene \"Stage\", object \"Faulty\": an empty handle was used",
                                            HasSubstr("\"Faulty\": index 3")));
  EXPECT_THAT(*journal, ElementsAre("third"));
}

Task<int> answerLater(float delay) {
  co_await seconds(delay);
  co_return 42;
}

Sequence countUp(Journal journal) {
  journal->push_back("at once");
  // Even a wait of zero seconds lasts until the next frame.
  co_await seconds(0);
  journal->push_back("next frame");
  journal->push_back(std::to_string(co_await answerLater(1)));
}

TEST_F(SceneLife, ASequenceRunsAtOnceAndGoesOnWhileItsOwnerIsOnlyDisabled) {
  stageScript();
  script->run(countUp(journal));
  script->setEnabled(false);
  EXPECT_THAT(*journal, SizeIs(1));
  // The first frame of this second ends the zero wait, and only then does answerLater begin its
  // own second. The answer is therefore one frame short here and arrives with the extra step.
  app.wait(1);
  EXPECT_THAT(*journal, SizeIs(2));
  app.step();
  EXPECT_THAT(*journal, ElementsAre("at once", "next frame", "42"));
}

TEST_F(SceneLife, HidingTheOwnerEndsASequenceEvenIfItIsShownAgainAtOnce) {
  stageScript();
  script->run(countUp(journal));
  // A check of visibility made once a frame would miss this, so hiding itself has to end the
  // sequence.
  script->object()->hide();
  script->object()->show();
  app.wait(2);
  EXPECT_THAT(*journal, ElementsAre("at once"));
}

Sequence destroyOwner(Ref<Script> owner, Journal journal) {
  co_await nextFrame();
  owner->object()->destroy();
  journal->push_back("ran on");
  co_await nextFrame();
  journal->push_back("never");
}

Sequence awaitFault(Journal journal) {
  // The empty owner raises a fault inside the awaited sequence. It passes through the co_await and
  // ends this one too, with a single error logged.
  co_await destroyOwner({}, journal);
  journal->push_back("never");
}

TEST_F(SceneLife, ASequenceRunsToItsNextWaitAfterDestroyingItsOwnerButNotPastAFault) {
  stageScript();
  script->run(awaitFault(journal));
  script->run(destroyOwner(script, journal));
  app.wait(1);
  EXPECT_THAT(*journal, ElementsAre("ran on"));
  EXPECT_THAT(app.takeErrors(), ElementsAre(HasSubstr("\"Owner\"")));
}

TEST_F(SceneLife, AMissingClipOrPictureIsLoggedAndTheGameGoesOn) {
  stageScript();
  // An unknown clip makes play return 0 and log a line, with no exception.
  EXPECT_EQ(script->play(clip("Sons/nothing")), 0);
  script->object()->add<Image>(picture("nothing"));
  app.step();
  EXPECT_THAT(app.takeErrors(), ElementsAre(HasSubstr("Sons/nothing"), HasSubstr("picture \"nothing\"")));
}

}  // namespace
}  // namespace moxa
