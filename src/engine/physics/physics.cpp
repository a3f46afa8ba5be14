/*
 * Moves scene objects through Box2D and tells listeners what their colliders touch. Enabled
 * colliders sit in one list; step() mirrors the solid ones into Box2D bodies, runs the simulation,
 * writes places and velocities back to the objects and then updates the contacts. Contacts come
 * from a separate overlap test over the same list, so they need no body. In a frame beginSteps()
 * comes first, then the steps, then endSteps(), which shows moving objects between two places
 * until the next beginSteps() puts them back.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <array>
#include <map>

#include "engine/base/clock.h"
#include "engine/scene/view.h"

namespace moxa {
namespace {

constexpr float kGravity = -9.81f;
// A canvas box 100 units wide is thus 1 metre wide to Box2D. Lengths, velocities and forces are
// divided by this on the way in, and places and velocities multiplied on the way out.
constexpr float kCanvasUnitsPerMetre = 100;  // Box2D is tuned for things of about a metre.
constexpr float kSkin = 0.03f;               // Metres. Bodies at rest lie slightly apart.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 fromBox2d(b2Vec2 v) { return {v.x, v.y}; }
float unitsPerMetre(bool onCanvas) { return onCanvas ? kCanvasUnitsPerMetre : 1; }

/// A collider's shape in metres. One too small to be a polygon is a point.
class Figure {
 public:
  Figure(Vec2 center, float radius) {
    circle_.m_p = toBox2d(center);
    circle_.m_radius = radius;
  }

  Figure(const Collider& collider, const Transform& toMetres) {
    const Rect bounds = collider.bounds();
    const Vec2 size = bounds.size() * toMetres.scale();
    // The circle is filled in even for a polygon, since shape() falls back to it when the size is
    // too small. A box with one very thin side therefore becomes a point at its centre, because
    // Box2D can't build a polygon that has next to no area.
    circle_.m_p = toBox2d(toMetres(bounds.center()));
    circle_.m_radius = collider.roundness() * toMetres.scale().y;
    isPolygon_ = collider.roundness() == 0 && std::min(size.x, size.y) > 4 * b2_linearSlop;
    if (!isPolygon_) return;
    std::vector<b2Vec2> points;
    for (const Vec2 corner : collider.corners()) points.push_back(toBox2d(toMetres(corner)));
    polygon_.Set(points.data(), static_cast<int>(points.size()));
  }

  // The pointer leads into this Figure, which must outlive its use.
  const b2Shape* shape() const { return isPolygon_ ? static_cast<const b2Shape*>(&polygon_) : &circle_; }
  bool overlaps(const Figure& other) const {
    // Both figures are already in the same space, so neither needs a transform of its own.
    const b2Transform identity{{0, 0}, b2Rot{0}};
    return b2TestOverlap(shape(), 0, other.shape(), 0, identity, identity);
  }

 private:
  b2PolygonShape polygon_;
  b2CircleShape circle_;
  bool isPolygon_ = false;
};

/// A live collider and where it is in this step.
struct Site {
  // Plain pointers, so a Site must not be kept across a callback, which may destroy what they
  // point to.
  Collider* collider;
  Object* object;
  bool onCanvas;
  bool listens;
  Transform toMetres;
  Rect bounds;

  explicit Site(Collider& of) : collider(&of), object(of.object().get()), onCanvas(isOnCanvas(*object)) {
    listens = !object->listeners<ContactListener>().empty();
    toMetres = Transform::of({}, 0, Vec2{1 / unitsPerMetre(onCanvas)}) * object->toWorld();
    // A cheap first test for overlapping. It is grown because Box2D gives polygons a thin radius,
    // and two that touch by it must get as far as the exact test.
    bounds = toMetres.bounds(of.bounds()).grown(kSkin);
  }

  Figure figure() const { return {*collider, toMetres}; }
};

struct Contact {
  std::array<Ref<Collider>, 2> sides;
  std::array<int, 2> turns;
  bool isTrigger;

  // Turns stand for the colliders here. One that was disabled and enabled again between two
  // updates has a new turn, so its old contact ends and another begins.
  bool operator==(const Contact& other) const { return turns == other.turns; }
};

using Callback = void (ContactListener::*)(Ref<Object>);

void raise(const Contact& contact, Callback forTrigger, Callback forCollision, bool needsBothLive) {
  for (int side = 0; side < 2; ++side) {
    const Ref<Collider>& own = contact.sides[side];
    const Ref<Collider>& other = contact.sides[1 - side];
    // Checked anew for the second side, since a callback of the first may have hidden or destroyed
    // either object. An exit asks less than the others: the object that was left may be hidden,
    // but the one that hears of it must be live.
    if (!own || !other || !own->isLive() || (needsBothLive && !other->isLive())) continue;
    for (ContactListener* listener : own->object()->listeners<ContactListener>()) {
      guarded(own->object().get(),
              [&] { (listener->*(contact.isTrigger ? forTrigger : forCollision))(other->object()); });
    }
  }
}

/// The solid colliders of one object.
struct Body {
  Ref<Object> object;
  Ref<RigidBody> rigid;
  b2Body* body = nullptr;
  bool onCanvas = false;
  std::vector<float> shapeKey;  ///< Whatever calls for new fixtures when it changes.
  Vec2 previous{};              ///< World positions: before the last step, after it, and as last set by us.
  Vec2 present{};
  Vec2 written{};

  void write(Vec2 world) {
    object->setWorldPosition(world);
    // Read back instead of copied from `world`: wasMovedByCode() compares exactly, and the way
    // through a parent's transform may round.
    written = object->worldPosition();
  }
  bool wasMovedByCode() const { return object->worldPosition() != written; }
};

}  // namespace

struct Physics::State {
  std::vector<Collider*> colliders;
  int lastTurn = 0;
  std::vector<Contact> contacts;
  std::array<std::unique_ptr<b2World>, 2> worlds;  ///< The world's and the canvases'.
  std::map<int, Body> bodies;                      ///< By the turn of the object's first solid collider.

  void rebuild(Body& entry, const std::vector<Collider*>& solids) {
    auto& world = worlds[entry.onCanvas];
    // On a canvas this is -0.0981 metres, or 9.81 canvas units, a second squared. A gravityScale
    // of 100 makes it 981 units.
    if (!world) world = std::make_unique<b2World>(b2Vec2{0, kGravity / unitsPerMetre(entry.onCanvas)});
    if (entry.body) entry.body->GetWorld()->DestroyBody(entry.body);
    b2BodyDef definition;
    definition.type = entry.rigid ? b2_dynamicBody : b2_staticBody;
    // A sleeping body wouldn't notice that the static one beneath it had been set elsewhere.
    definition.allowSleep = false;
    definition.bullet = true;  // Or fast things sink into each other as they pile up.
    entry.body = world->CreateBody(&definition);
    const Vec2 scale = entry.object->toWorld().scale() / unitsPerMetre(entry.onCanvas);
    for (const Collider* collider : solids) {
      // Scale alone goes into the fixture; place and angle belong to the body and are set by
      // mirrorObjects(). CreateFixture copies the shape, so the figure may go at the end of the
      // loop.
      const Figure figure{*collider, Transform::of({}, 0, scale)};
      b2FixtureDef fixture;
      fixture.shape = figure.shape();
      fixture.density = 1;
      fixture.friction = collider->friction;
      fixture.restitution = collider->bounciness;
      entry.body->CreateFixture(&fixture);
    }
    if (!entry.rigid) return;
    // Must come before the mass is set, because Box2D works out the mass again from the densities
    // when this changes.
    entry.body->SetFixedRotation(entry.rigid->fixedRotation);
    b2MassData mass;
    entry.body->GetMassData(&mass);
    // Brings the mass to 1 and the inertia with it. A centred box of 2 by 3 metres has mass 6 and
    // inertia 6.5, which becomes 6.5 / 6, about 1.08. Figures that are points have no mass, hence
    // the test.
    mass = {1, mass.center, mass.mass > 0 ? mass.I / mass.mass : 0};
    entry.body->SetMassData(&mass);
  }

  /// Makes Box2D's bodies match the objects. With nothing to move there are none.
  void mirrorObjects() {
    const auto isMoved = [](const Collider* collider) { return !collider->object()->listeners<RigidBody>().empty(); };
    const bool anythingMoves = std::ranges::any_of(colliders, isMoved);
    std::map<int, Body> kept;
    for (Collider* first : anythingMoves ? colliders : std::vector<Collider*>{}) {
      const Ref<Object> object = first->object();
      auto solids = object->listeners<Collider>();
      std::erase_if(solids, [](const Collider* collider) { return collider->isTrigger; });
      // An object with several solid colliders comes up once for each, but is handled only at the
      // first, whose turn is its key in the map.
      if (solids.empty() || solids.front() != first) continue;

      // Taking the entry out of `bodies` marks it as still needed: whatever is left there after
      // the loop is destroyed.
      auto old = bodies.extract(first->turn_);
      Body& entry = old ? kept.insert(std::move(old)).position->second : kept[first->turn_];
      entry.object = object;
      entry.onCanvas = isOnCanvas(*object);
      entry.rigid = isMoved(first) ? object->get<RigidBody>() : Ref<RigidBody>{};
      const Transform toWorld = object->toWorld();
      // In hundredths of a unit, so that rounding noise in the scale doesn't rebuild the body:
      // 1.004 and 1 both give 100, while 1.006 gives 101.
      const Vec2 extent = glm::round(first->bounds().size() * toWorld.scale() * 100.f);
      const std::vector<float> key{extent.x, extent.y, static_cast<float>(solids.size()), entry.rigid ? 1.f : 0.f};
      // A new entry has an empty key, which differs from any made here, so it is built at once.
      const bool isNew = std::exchange(entry.shapeKey, key) != key;
      if (isNew) rebuild(entry, solids);
      const float angle = glm::radians(toWorld.degrees());
      if (isNew || entry.wasMovedByCode() || (!entry.rigid && angle != entry.body->GetAngle())) {
        // `present` moves too, so that step() hands the new place on to `previous` and the object
        // isn't shown gliding there from the old one.
        entry.written = entry.present = toWorld.origin;
        entry.body->SetTransform(toBox2d(toWorld.origin / unitsPerMetre(entry.onCanvas)), angle);
      }
    }
    for (const auto& [turn, gone] : bodies) gone.body->GetWorld()->DestroyBody(gone.body);
    bodies = std::move(kept);
  }

  template <class Action>
  void forEachMoving(Action action) {
    for (auto& [turn, entry] : bodies) {
      // Both references are tested on each pass, as the component or the object may have been
      // destroyed since the bodies were last mirrored.
      if (entry.rigid && entry.object) action(entry);
    }
  }
};

Rect Collider::bounds() const {
  const List<Vec2> points = corners();
  // Relies on corners() giving at least one point. For a circle that is its centre, and the radius
  // is added at the end.
  Rect box{points[0], points[0]};
  for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  return box.grown(roundness());
}

// Tests in the object's own units, with the point as a circle of no radius.
bool Collider::contains(Vec2 local) const { return Figure{*this, {}}.overlaps({local, 0}); }

void Collider::onEnable() {
  // Turns only grow and colliders are appended, so the list stays in ascending order of turn.
  // updateContacts() relies on this to write a pair the same way round each time.
  turn_ = ++physics().state_->lastTurn;
  physics().state_->colliders.push_back(this);
}

void Collider::onDisable() { std::erase(physics().state_->colliders, this); }

List<Vec2> BoxCollider::corners() const {
  // Worked out on each call, so a box without a size follows its object's rectangle as that
  // changes. With size {2, 4} and offset {1, 0} the corners run from {0, -2} to {2, 2}.
  const Rect box = size == Vec2{} ? object()->rect() : Rect::around({}, size);
  return {box.min + offset, box.at({1, 0}) + offset, box.max + offset, box.at({0, 1}) + offset};
}

List<Vec2> PolygonCollider::corners() const {
  List<Vec2> moved = points;
  for (Vec2& point : moved) point += offset;
  return moved;
}

Ref<BoxCollider> addTrigger(const Ref<Object>& object, Vec2 size) {
  Ref<BoxCollider> trigger = object->add<BoxCollider>(size);
  trigger->isTrigger = true;
  return trigger;
}

Physics::Physics() : state_(std::make_unique<State>()) {}

// Here and not in the header, because deleting the State needs its full definition.
Physics::~Physics() = default;

List<Ref<Object>> Physics::overlapCircle(Vec2 center, float radius, uint32_t layers) const {
  List<Ref<Object>> found;
  const Rect reach = Rect{center, center}.grown(radius);
  for (Collider* collider : state_->colliders) {
    if ((layerMask(collider->object()->layer) & layers) == 0) continue;
    const Site site{*collider};
    // World units are metres, so once canvases are ruled out the circle needs no conversion.
    // Triggers count as well as solid colliders.
    if (site.onCanvas || !site.bounds.overlaps(reach) || !site.figure().overlaps({center, radius})) continue;
    if (!found.contains(site.object)) found.emplace_back(site.object);
  }
  return found;
}

void Physics::beginSteps() {
  state_->forEachMoving([](Body& entry) {
    if (entry.wasMovedByCode()) {
      entry.previous = entry.present = entry.object->worldPosition();
      // The write below makes the object look unmoved to mirrorObjects(). The empty key makes it
      // rebuild the body and set it at the new place all the same.
      entry.shapeKey.clear();
    }
    entry.write(entry.present);
  });
}

void Physics::step() {
  state_->mirrorObjects();
  state_->forEachMoving([](Body& entry) {
    RigidBody& rigid = *entry.rigid;
    const float units = unitsPerMetre(entry.onCanvas);
    entry.body->SetGravityScale(rigid.gravityScale);
    entry.body->SetLinearDamping(rigid.drag);
    entry.body->SetLinearVelocity(toBox2d(rigid.velocity / units));
    // Taking the force out leaves zero behind, so it acts in one step even when a frame has
    // several. As the mass is 1, a force of 5 adds 5 units a second squared.
    entry.body->ApplyForceToCenter(toBox2d(std::exchange(rigid.force_, {}) / units), true);
  });
  for (const auto& world : state_->worlds) {
    // A world is made with its first body, so either pointer may still be null.
    if (world && world->GetBodyCount() > 0) world->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  }
  state_->forEachMoving([](Body& entry) {
    const float units = unitsPerMetre(entry.onCanvas);
    entry.rigid->velocity = fromBox2d(entry.body->GetLinearVelocity()) * units;
    entry.previous = std::exchange(entry.present, fromBox2d(entry.body->GetPosition()) * units);
    entry.write(entry.present);
    if (!entry.rigid->fixedRotation) entry.object->rotation = glm::degrees(entry.body->GetAngle());
  });
  // Comes after the write-back, so that contacts are judged at the places this step has reached.
  updateContacts();
}

void Physics::endSteps(float shareOfNextStep) {
  state_->forEachMoving([&](Body& entry) {
    // With previous 2, present 4 and a share of 0.25 the object is shown at 2.5. `present` itself
    // is untouched, and one that code has moved stays where it was put.
    if (!entry.wasMovedByCode()) entry.write(glm::mix(entry.previous, entry.present, shareOfNextStep));
  });
}

void Physics::updateContacts() {
  std::vector<Site> sites;
  sites.reserve(state_->colliders.size());
  for (Collider* collider : state_->colliders) sites.emplace_back(*collider);

  std::vector<Contact> now;
  for (size_t i = 0; i < sites.size(); ++i) {
    for (size_t j = 0; sites[i].listens && j < sites.size(); ++j) {
      const Site& a = sites[std::min(i, j)];
      const Site& b = sites[std::max(i, j)];
      // A pair of two listeners is found in the pass of the earlier one and skipped in that of the
      // later. If only sites[2] listens, its pair with sites[0] is found at i = 2, j = 0. The
      // object test also drops a collider paired with itself.
      if ((j < i && a.listens) || a.object == b.object || a.onCanvas != b.onCanvas) continue;
      if (!a.bounds.overlaps(b.bounds) || !a.figure().overlaps(b.figure())) continue;
      const bool isTrigger = a.collider->isTrigger || b.collider->isTrigger;
      now.push_back({{a.collider, b.collider}, {a.collider->turn_, b.collider->turn_}, isTrigger});
    }
  }

  // The state is replaced before any callback runs, and the loops below go over local copies, so a
  // callback may enable or disable colliders freely.
  const std::vector<Contact> before = std::exchange(state_->contacts, now);
  const auto isIn = [](const auto& contacts, const Contact& contact) {
    return std::ranges::any_of(contacts, [&](const Contact& other) { return other == contact; });
  };
  using L = ContactListener;
  for (const Contact& contact : before) {
    if (!isIn(now, contact)) raise(contact, &L::onTriggerExit, &L::onCollisionExit, false);
  }
  for (const Contact& contact : now) {
    if (!isIn(before, contact)) raise(contact, &L::onTriggerEnter, &L::onCollisionEnter, true);
    raise(contact, &L::onTriggerStay, &L::onCollisionStay, true);
  }
}

}  // namespace moxa
