#pragma once

#include "framework/game.h"

// Aids that a developer puts into a scene for a while. None changes the profile or a rule.
namespace game {

// Writes the hero's live numbers into the label on its node. For the battle scene.
class MyLog : public Component {
public:
    void Update() override;
};

// Forces the game's time scale once, at its first frame.
class HackSpeed : public Component {
public:
    float timeScale = 1;

    void Describe(Fields& fields) override;
    void Start() override;
};

// Tries the three-stick kit out: one stick moves its node, one turns it, and the button logs "fire".
class CubeControl : public Component {
public:
    // Units a second.
    float speed = 0.1f;

    void Describe(Fields& fields) override;
    // Steers by the three fixed sticks, where the scene has them.
    void Update() override;

    void Steer(Vec2 move, Vec2 look, bool firing);
};

// Logs the size of the battle's border at the key T.
class TestCampPos : public Component {
public:
    void Update() override;
};

// A placeholder for an input stage in a test scene; it reads nothing and does nothing.
class VectorEventInputProcessor : public Component {};

// Marks a field that a tool may fill from the scene: from the object's children, its parents or anywhere.
struct AutoAssignAttribute {
    NESTED_ENUM(Scope, Children, Parent, Global);

    explicit AutoAssignAttribute(Scope scope) : scope(scope) {}

    Scope scope;
};

}  // namespace game
