#pragma once

#include "enemies/bosses/enemy_boss.h"
#include "enemies/bullets/trail.h"

// The bosses of the desert. Each charges through a cloud of dust, and stops when it reaches the hero.
namespace game {

class DesertBoss : public EnemyBoss {
public:
    // The dust, hidden at the set-up.
    Ref<Node> mFxBui;
    Ref<Collider> mCollider;
    // While set, touching the hero resets "skill1".
    bool mIsRuningSkill1 = false;

    using EnemyBoss::EnemyBoss;

    void Describe(Fields& fields) override;
    void Initialze() override;
    void DoEngagePlayer(BaseCharacter& target) override;
};

class EnemyBossScorpion2 : public DesertBoss {
public:
    Trail mPosEndChemical;

    EnemyBossScorpion2() : DesertBoss({.skill1 = {"flash", true}}) {}

    void Initialze() override;
};

class EnemyBossCentipede2 : public DesertBoss {
public:
    // The seven segments into which it splits, head first, and the flash of the split.
    List<Sprite> SPPART;
    Ref<Node> mFxSplist;

    void Describe(Fields& fields) override;
    void Initialze() override;
};

class EnemyBossSand2 : public DesertBoss {
public:
    enum class Step { Idle, Charging, Underground, Surfacing };

    // Of its charge. Touching the hero turns `Charging` into `Underground`.
    Step mStepSk1 = Step::Idle;
    Trail mPosEndSand;

    EnemyBossSand2() : DesertBoss({.skill1 = {"flash", true}, .skill2 = {"attack"}, .skill3 = {"buff"}}) {}

    void Initialze() override;
    void DoEngagePlayer(BaseCharacter& target) override;
};

class EnemyBossSpider2 : public DesertBoss {
public:
    EnemyBossSpider2() : DesertBoss({.skill1 = {"jump"}}) {}

    void Initialze() override;
    // Adds two spiders of the next size down, each half as strong. No fight calls for it.
    virtual void Split();

protected:
    template <class Spider>
    void SplitInto(float gap) const;
};

class EnemyBossSpiderSmall1 : public EnemyBossSpider2 {
public:
    void Split() override;

private:
    void SpawnItem() override {}
};

class EnemyBossSpiderSmall2 : public EnemyBossSpider2 {
public:
    void Initialze() override;
    void Split() override {}

private:
    void SpawnItem() override {}
};

}  // namespace game
