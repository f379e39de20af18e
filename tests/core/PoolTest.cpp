/*
 * Checks how the object pool and the particle pool hand out, take back and drop objects, using a
 * small YAML world whose templates are requested by reference or by name. An object's address is
 * the main evidence: if the next request yields the same address, the object was reused. The
 * fixture registers the probe component once for the suite and builds a new world for each test.
 * Objects come back through an explicit return or by being switched off, while effects are mostly
 * left to play until they end by themselves.
 */
#include <set>

#include "core/DynamicObjectPool.h"
#include "core/DynamicParticlePool.h"
#include "core/Poolable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Register.h"
#include "playtest/AllocationCount.h"
#include "support/TestWorld.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// Notes how it was handed out.
class Pebble final : public Poolable {
public:
    int weight = 0;
    int spawns = 0;
    Vec2 spawnedAt;

    // Only weight is described, so it is the field YAML can set and the one expected back at 3 on
    // reuse. The spawns count is left out and carries on across reuses, from 1 to 2.
    static void Describe(Schema<Pebble>& schema) { schema.Field("weight", &Pebble::weight); }

    void OnObjectSpawn() override {
        // The bool adds 0 or 1, so a call made while the component is not running leaves the count
        // unchanged and shows up as a missing spawn.
        spawns += IsRunning();
        // Copied inside the hook, so a test can tell whether the object had already been placed
        // when the hook ran.
        spawnedAt = Position();
    }
};

constexpr std::string_view yaml = R"(
scenes:
  test:
    objects: {DynamicObjectPool: {}}
    effects: {DynamicParticlePool: {}}
    carrier: {scale: [-2, 2]}
templates:
  pebble: {Pebble: {weight: 3}}
  sparks:
    PooledParticle: {}
    ParticleSystem: {sprites: [particle_disc], duration: 0.2, lifetime: [0.1, 0.3], bursts: [{count: 4}]}
  flash: {PooledParticle: {}, Animator: {clip: flash}}
  blank: {PooledParticle: {}}
clips:
  flash: {length: 0.25}
)";

class Pools : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterComponents<Pebble>(); }

    SceneObject& GetPebble(Vec2 position = {}) { return objects.GetObject(pebble, position); }

    SceneObject& GetEffect(std::string_view name) {
        return DynamicParticlePool::Instance->GetParticle(world.Find<Template>(name), {});
    }

    // Must stay the first member: members are initialised in declaration order, and the two
    // references below read the pool instance and the template that this world sets up.
    TestWorld world{yaml};
    DynamicObjectPool& objects = *DynamicObjectPool::Instance;
    const Template& pebble = world.Find<Template>("pebble");
};

TEST_F(Pools, AReusedObjectStartsAsAuthoredWhereItIsAskedFor) {
    SceneObject& first = GetPebble({1, 2});
    Pebble& state = *first.Get<Pebble>();
    EXPECT_EQ(state.spawns, 1);
    state.weight = 99;
    // The carrier has scale (-2, 2), so keeping the local pose leaves the object mirrored and
    // doubled. The later checks for scale (1, 1) and the parent "Pool" show that reuse undoes
    // this.
    first.SetParent(&world.Object("carrier"), SceneObject::Keep::Local);
    objects.ReturnObject(first);
    EXPECT_FALSE(first.IsActive());

    ASSERT_EQ(&objects.GetObject(pebble, {5, 6}, 90), &first);
    EXPECT_EQ(state.spawns, 2);
    EXPECT_EQ(state.spawnedAt, (Vec2{5, 6}));
    EXPECT_EQ(state.weight, 3);
    EXPECT_EQ(first.Rotation(), 90);
    EXPECT_EQ(first.WorldPose().scale, (Vec2{1, 1}));
    EXPECT_EQ(first.Parent()->name, "Pool");
}

// Puts six objects into different states. Expected as idle are 1 (returned twice, handed out
// once), 2 (only switched off) and 4 (inactive through its parent). Not expected are 0 (destroyed
// after its return), 3 (switched on again after its return) and 5 (not returned yet).
TEST_F(Pools, HandsOutEveryIdleObjectOnceAndNoOther) {
    std::vector<SceneObject*> made;
    made.reserve(6);
    for (int i = 0; i < 6; ++i) made.push_back(&GetPebble());
    const Ref<SceneObject> destroyed = made[0];
    objects.ReturnObject(*made[0]);
    Destroy(*made[0]);
    objects.ReturnObject(*made[1]);
    objects.ReturnObject(*made[1]);
    made[2]->SetActive(false);
    objects.ReturnObject(*made[3]);
    made[3]->SetActive(true);
    made[4]->SetParent(&world.Object("carrier"));
    world.Object("carrier").SetActive(false);

    EXPECT_EQ(&GetPebble(), made[1]);
    EXPECT_EQ(&GetPebble(), made[2]);
    EXPECT_EQ(&GetPebble(), made[4]);
    EXPECT_TRUE(made[4]->IsActive());
    // The three idle objects are used up by now, so a fourth request has to produce one that is
    // not in the list.
    EXPECT_EQ(std::ranges::count(made, &GetPebble()), 0);

    objects.ReturnObject(*made[5]);
    objects.ReturnObject(*made[3]);
    // Object 5 was returned before 3 and then destroyed, so its entry has to be skipped or cleaned
    // out for 3 to come next.
    Destroy(*made[5]);
    world.RunFrames();
    objects.CleanNullObjects();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(&GetPebble(), made[3]);
}

TEST_F(Pools, AStrangerIsAdoptedOnlyIfItsKindHasAQueue) {
    // Nothing has asked the pool for a pebble yet, so there is no queue to take this one; it is
    // expected to be destroyed with a warning.
    const Ref<SceneObject> unknown = &world.Spawn("pebble");
    objects.ReturnObject(*unknown);
    world.RunFrames();
    EXPECT_FALSE(unknown);
    EXPECT_THAT(world.log.warnings, Contains(HasSubstr("Oggetto pebble non registrato")));

    // This request gives the kind its queue, after which an object spawned outside the pool is
    // accepted and handed out.
    GetPebble();
    SceneObject& known = world.Spawn("pebble");
    objects.ReturnObject(known);
    EXPECT_EQ(&GetPebble(), &known);

    // The effect pool differs: it is expected to keep a flash although none was requested from it
    // before.
    const Ref<SceneObject> effect = &world.Spawn("flash");
    DynamicParticlePool::Instance->ReturnParticle(*effect);
    world.RunFrames();
    EXPECT_EQ(&GetEffect("flash"), effect.Get());
}

TEST_F(Pools, AllocateNothingWithTenThousandInUse) {
    std::vector<SceneObject*> live;
    live.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) live.push_back(&GetPebble());
    // One return and one request run before the count is taken, so what they allocate on first use
    // is not held against the rounds below.
    objects.ReturnObject(*live[0]);
    GetPebble();

    const auto before = AllocationCount();
    for (int round = 0; round < 3; ++round) {
        for (SceneObject* object : live) objects.ReturnObject(*object);
        // A second return of each object must neither allocate nor lead to one object being handed
        // out twice, which the set of addresses at the end would reveal.
        for (SceneObject* object : live) objects.ReturnObject(*object);
        for (SceneObject*& object : live) object = &GetPebble();
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(std::set(live.begin(), live.end()).size(), live.size());
}

TEST_F(Pools, EffectsComeBackOnceTheyHavePlayedOut) {
    // The times follow from the templates: sparks emits for 0.2 s and its longest particle lives
    // 0.3 s, giving 0.5 s; flash lasts as long as its 0.25 s clip. The blank one has neither and
    // is expected back after 1 s, with a warning.
    for (const auto& [name, seconds] : {std::pair{"sparks", 0.5f}, {"flash", 0.25f}, {"blank", 1.0f}}) {
        SceneObject& effect = GetEffect(name);
        for (int life = 0; life < 2; ++life) {
            // Stops 0.05 s short of the expected end, then goes 0.05 s past it. The request that
            // follows also starts the second life, so a reused effect is timed in the same way.
            world.RunSeconds(seconds - 0.05f);
            EXPECT_TRUE(effect.IsActive()) << name;
            world.RunSeconds(0.1f);
            ASSERT_EQ(&GetEffect(name), &effect) << name;
        }
    }
    EXPECT_THAT(world.log.warnings, Contains(HasSubstr("trovato su blank")));
}

// Idle effects kept from one run to the next would pile up with every retry.
TEST_F(Pools, OnlyTheEffectPoolAndTheEffectsStillPlayingSurviveASceneLoad) {
    const Ref<DynamicParticlePool> effects = DynamicParticlePool::Instance;
    const Ref<SceneObject> object = &GetPebble();
    const Ref<SceneObject> idle = &GetEffect("flash");
    // Longer than the 0.25 s flash clip, so that effect is already idle when the scene is loaded.
    world.RunSeconds(0.3f);
    const Ref<SceneObject> playing = &GetEffect("sparks");
    const Ref<SceneObject> attached = &GetEffect("sparks");
    // Hanging from a scene object, this effect goes with the old scene, although it is still
    // playing like the other one.
    attached->SetParent(&world.Object("carrier"));

    LoadScene("test");
    world.RunSeconds(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(attached);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(GetEffect("flash").IsActive());
    EXPECT_TRUE(DynamicObjectPool::Instance);
    ASSERT_TRUE(effects);
    EXPECT_EQ(DynamicParticlePool::Instance, effects);
    EXPECT_EQ(&GetEffect("sparks"), playing.Get());
    world.RunFrames();
    // Four is the count of a single burst, so the reused effect carries no particles over from its
    // earlier life.
    EXPECT_EQ(playing->Get<ParticleSystem>()->Particles().size(), 4u);
}

TEST_F(Pools, AnEffectClearsItselfAwayHoweverItWasMade) {
    const Template& sparks = world.Find<Template>("sparks");
    // The same template is made once as a plain copy and once through the object pool. After it
    // has played out, the copy must be destroyed and the pooled one must be idle in the pool it
    // came from.
    const Ref<SceneObject> copied = &Instantiate(sparks);
    SceneObject& pooled = objects.GetObject(sparks, {});
    world.RunSeconds(1);
    EXPECT_FALSE(copied);
    EXPECT_EQ(&objects.GetObject(sparks, {}), &pooled);
}

}  // namespace
