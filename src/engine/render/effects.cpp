/*
 * Draws lines, trails and particles as triangles and quads, worked out afresh from stored state at
 * every draw. Lines and trails both become a list of joints, which `Ribbon` turns into
 * cross-sections and then triangles. Particles keep how they were born, and both drawing and
 * bounds derive their present place from their age. Random looks come from `Noise`, where the same
 * component serial and step repeat the same look.
 */
#include "engine/render/effects.h"

#include <glm/common.hpp>

#include "engine/render/picture.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// The cap on one component's live particles. `Emit` drops births beyond it, and they are not made
// up for later.
constexpr int kMostParticles = 600;
constexpr int kFramesPerCrackle = 3;
constexpr int kMostKinks = 24;
// The share of a plain ribbon's half width that is solid; the rest fades out.
constexpr float kRibbonCore = 0.7f;

// A sequence of its own, so that looks never shift the game's.
class Noise {
public:
    Noise(uint64_t owner, uint64_t step) : state_(owner * 0xd1342543de82ef95 + step * 0xaf251af3b0f025b5) {}

    float Between(float a, float b) {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        // The top 24 bits are as many as a float holds exactly, so the fraction runs from 0 to
        // just under 1.
        return a + (b - a) * static_cast<float>(bits >> 40) / (1 << 24);
    }
    float Within(Vec2 range) { return Between(range.x, range.y); }

private:
    uint64_t state_;
};

struct Extent {
    Rect rect;
    bool empty = true;

    void Add(Vec2 point, float reach) {
        if (std::exchange(empty, false)) rect = {point, point};
        rect = {glm::min(rect.min, point - reach), glm::max(rect.max, point + reach)};
    }
};

struct Joint {
    Vec2 position;
    float width;
    float alpha = 1;
};

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// From a joint to the ribbon's left edge, mitred.
Vec2 EdgeAt(const std::vector<Joint>& joints, size_t index, bool closed) {
    const size_t last = joints.size() - 1;
    const Vec2 here = joints[index].position;
    // In a closed ribbon joint 0 and the last are one place, so the neighbour across the join is
    // the last but one, or joint 1. An open end stands in for its own missing neighbour.
    const Vec2 in = Normalized(here - joints[index > 0 ? index - 1 : closed ? last - 1 : 0].position);
    const Vec2 out = Normalized(joints[index < last ? index + 1 : closed ? 1 : last].position - here);
    const Vec2 along = Normalized(in + out);
    // The cosine of half the turn: a right angle gives 0.71, so the edge moves out to 1.41 half
    // widths and the band keeps its width. The floor of 0.5 stops a sharp corner's spike at one
    // full width.
    const float narrowing = std::max({Dot(along, in), Dot(along, out), 0.5f});
    return LeftOf(along) * (joints[index].width / 2 / narrowing);
}

// A cross-section of the ribbon: where the picture stands along it, 0..1, and its left edge.
struct Rung {
    Vec2 position;
    Vec2 edge;
    float u;
    float alpha;
};

// The picture is shifted along the ribbon by `shift`, 0..1, and wraps round: where it starts again a rung is
// drawn twice, once as the picture's end and once as its start.
void AddSeam(std::vector<Rung>& rungs, float shift) {
    if (shift <= 0) return;
    const float seam = 1 - shift;
    // Needs `shift` below 1: then the first rung, at 0, lies before the seam and the last, at 1,
    // at or after it, so both neighbours exist and differ in `u`.
    const auto after = std::ranges::find_if(rungs, [seam](const Rung& rung) { return rung.u >= seam; });
    const Rung& before = *(after - 1);
    const float t = (seam - before.u) / (after->u - before.u);
    // Held by value, because the insertions below invalidate `before` and `after`.
    const Rung end{Lerp(before.position, after->position, t), Lerp(before.edge, after->edge, t), 1,
                   Lerp(before.alpha, after->alpha, t)};
    for (auto rung = rungs.begin(); rung != rungs.end(); ++rung) {
        // With a shift of 0.25 the seam is at 0.75: a rung at 0.5 moves to 0.75, and one at 1 to
        // 0.25.
        rung->u += rung < after ? shift : shift - 1;
    }
    const auto start = rungs.insert(after, end);
    rungs.insert(start + 1, {end.position, end.edge, 0, end.alpha});
}

// A closed ribbon's last joint repeats its first.
std::vector<Vertex> Ribbon(const std::vector<Joint>& joints, bool closed, bool softEdges, float shift = 0) {
    std::vector<Vertex> vertices;
    if (joints.size() < 2) return vertices;
    std::vector<float> distances{0};
    for (size_t i = 1; i < joints.size(); ++i) {
        distances.push_back(distances.back() + Distance(joints[i - 1].position, joints[i].position));
    }
    if (distances.back() <= 0) return vertices;

    std::vector<Rung> rungs;
    for (size_t i = 0; i < joints.size(); ++i) {
        // Measured by length, not by joint count: joints at distances 0, 1 and 4 get `u` 0, 0.25
        // and 1.
        rungs.push_back({joints[i].position, EdgeAt(joints, i, closed), distances[i] / distances.back(),
                         joints[i].alpha});
    }
    AddSeam(rungs, shift);

    const auto rails =
        softEdges ? std::vector<float>{-1, -kRibbonCore, kRibbonCore, 1} : std::vector<float>{-1, 1};
    std::vector<Vertex> before;
    std::vector<Vertex> across;
    for (const Rung& rung : rungs) {
        across.clear();
        for (float rail : rails) {
            const float alpha = softEdges && std::abs(rail) == 1 ? 0 : rung.alpha;
            across.push_back({rung.position + rung.edge * rail,
                              {rung.u, (rail + 1) / 2},
                              colors::kWhite.WithAlpha(alpha)});
        }
        // The two rungs of a seam stand at one place, and have nothing between them.
        const bool seam = !before.empty() && before[0].position == across[0].position;
        for (size_t k = 1; k < before.size() && !seam; ++k) {
            vertices.insert(vertices.end(),
                            {before[k - 1], before[k], across[k], before[k - 1], across[k], across[k - 1]});
        }
        std::swap(before, across);
    }
    return vertices;
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL(points, worldSpace, loop, width, sprite, jitter, textureOffset);
}

std::vector<Vec2> LineRenderer::WorldPoints() const {
    std::vector<Vec2> world = points;
    if (!worldSpace) std::ranges::transform(world, world.begin(), node->WorldTransform());
    if (loop && !world.empty()) world.push_back(world.front());
    return world;
}

void LineRenderer::Draw(Painter& painter) const {
    // The step changes every third frame, so a crackle holds its shape in between.
    Noise noise(Serial(), Time::Frame() / kFramesPerCrackle);
    std::vector<Joint> joints;
    for (Vec2 point : WorldPoints()) {
        if (jitter > 0 && !joints.empty()) {
            const Vec2 from = joints.back().position;
            const Vec2 aside = LeftOf(Normalized(point - from));
            // Kinks stand about three times the jitter apart: a length of 3 with a jitter of 0.1
            // makes 10 pieces, so 9 kinks. At least 2 pieces give even a short stretch one kink.
            const int kinks = RoundToInt(Clamp(Distance(from, point) / (3 * jitter), 2, kMostKinks));
            for (int i = 1; i < kinks; ++i) {
                const Vec2 straight = Lerp(from, point, static_cast<float>(i) / kinks);
                joints.push_back({straight + aside * noise.Between(-jitter, jitter), width});
            }
        }
        joints.push_back({point, width});
    }
    const float scale = sprite ? width * (IsInUi() ? 1 : kPixelsPerUnit) / sprite.Size().y : 1;
    // Keeps the fraction alone: 2.25 and -0.75 both shift by 0.25.
    const float shift = textureOffset - std::floor(textureOffset);
    painter.Triangles(sprite, Ribbon(joints, loop, !sprite, sprite ? shift : 0), GetLook(), scale);
}

Rect LineRenderer::Bounds() const {
    Extent extent;
    for (Vec2 point : WorldPoints()) {
        // `EdgeAt` reaches at most one full width from a joint, and a kink adds at most the
        // jitter.
        extent.Add(point, width + jitter);
    }
    return extent.rect;
}

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL(seconds, width);
}

// Ages and drops marks before adding one, so that a new mark is drawn at age 0. A node at rest
// adds none until the last has expired.
void TrailRenderer::LateUpdate() {
    for (Mark& mark : marks_) {
        mark.age += Time::Delta();
    }
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age >= seconds; });
    const Vec2 here = Position();
    if (marks_.empty() || Distance(marks_.back().position, here) > width / 4) marks_.push_back({here, 0});
}

// Enabling calls this, or the ribbon could stretch from where the node was last shown to where it
// is now.
void TrailRenderer::Clear() {
    marks_.clear();
}

void TrailRenderer::Draw(Painter& painter) const {
    std::vector<Joint> joints;
    for (const Mark& mark : marks_) {
        const float left = 1 - mark.age / seconds;
        joints.push_back({mark.position, width * left, left});
    }
    painter.Triangles({}, Ribbon(joints, false, true), GetLook());
}

Rect TrailRenderer::Bounds() const {
    Extent extent;
    for (const Mark& mark : marks_) {
        extent.Add(mark.position, width);
    }
    return extent.rect;
}

REGISTER_COMPONENT(Particles);

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    OPTIONAL(sprite, playOnEnable, burst, rate, duration, life, speed, size, angle, spin, radius, box,
             gravity, drag, sizeOverLife, alphaOverLife, worldSpace);
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    particles_.clear();
}

// The burst waits for the frame's end: a pooled effect is shown first and put in its place afterwards.
void Particles::Play() {
    emitting_ = burstDue_ = true;
    elapsed_ = owed_ = 0;
    // Looked up here alone, so the choice of clock in `LateUpdate` holds until the next `Play`.
    inUi_ = IsInUi();
}

void Particles::LateUpdate() {
    // The UI sparkles on while the battle's clock stands still.
    const float step = inUi_ ? Time::kStep : Time::Delta();
    for (Particle& particle : particles_) {
        particle.age += step;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    if (std::exchange(burstDue_, false)) Emit(burst);
    // Carries the fraction over: at 20 a second and a step of 0.02, 0.4 is owed a frame, so the
    // third frame reaches 1.2, emits one and keeps 0.2.
    owed_ += rate * step;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    elapsed_ += step;
    // Without a rate there is only the burst, and emission ends in the frame that fires it.
    if (rate <= 0 || (duration > 0 && elapsed_ >= duration)) Stop();
}

void Particles::Emit(int count) {
    for (int i = 0; i < count && std::ssize(particles_) < kMostParticles; ++i) {
        // `born_` is not set back by `Play`, so a second burst does not repeat the first.
        Noise noise(Serial(), born_++);
        // The square root spreads births evenly over the disc: a quarter of them fall within half
        // the radius, which has a quarter of the area.
        const float distance = radius * std::sqrt(noise.Between(0, 1));
        Vec2 start = Rotated({distance, 0}, noise.Between(0, 360));
        start += box * Vec2{noise.Between(-0.5f, 0.5f), noise.Between(-0.5f, 0.5f)};
        const float pace = noise.Within(speed);
        Vec2 velocity = Rotated({pace, 0}, noise.Within(angle));
        if (worldSpace) {
            const Transform emitter = Emitter();
            start = emitter(start);
            // Subtracting the origin leaves the turn and mirroring, without the node's place.
            velocity = emitter(velocity) - emitter.origin;
        }
        particles_.push_back({start, velocity, noise.Within(size), noise.Within(spin), noise.Within(life)});
    }
}

Transform Particles::Emitter() const {
    const Transform& world = node->WorldTransform();
    return {Normalized(world.x), Normalized(world.y), world.origin};
}

// Solves the motion for a given age directly, so no position is updated per frame. Speed decays by
// e^(-drag * age): with a drag of 2, after 1 second, `coasted` is 0.43 instead of 1 and `fallen`
// 0.28 instead of 0.5. Gravity is added after the emitter's turn and so follows the world's axes.
Vec2 Particles::PlaceOf(const Particle& particle, const Transform& emitter) const {
    const float age = particle.age;
    // Below this the formulas would divide by nearly 0, so drag is left out.
    const bool slowed = drag > 0.01f;
    const float coasted = slowed ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = slowed ? (age - coasted) / drag : age * age / 2;
    const Vec2 place = particle.start + particle.velocity * coasted;
    return (worldSpace ? place : emitter(place)) + gravity * fallen;
}

void Particles::Draw(Painter& painter) const {
    // The longer side becomes 1, so `size` is that side's length: 64 by 32 pixels gives 1 by 0.5.
    const Vec2 shape = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2{1, 1};
    const Transform emitter = Emitter();
    for (const Particle& particle : particles_) {
        const float spent = particle.life > 0 ? particle.age / particle.life : 1;
        const float side = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(spent));
        Look look = GetLook();
        look.color.a *= alphaOverLife.keys.empty() ? 1 - spent * spent : alphaOverLife.Evaluate(spent);
        // Those that spin also start turned, or a burst would spin in step.
        const Vec2 axis = Rotated({side, 0}, particle.spin * (particle.age + 1));
        painter.Quad(sprite, {axis, LeftOf(axis), PlaceOf(particle, emitter)}, {shape * -0.5f, shape * 0.5f},
                     look);
    }
}

Rect Particles::Bounds() const {
    float growth = 1;
    for (const Curve::Key& key : sizeOverLife.keys) {
        growth = std::max(growth, key.value);
    }
    const Transform emitter = Emitter();
    Extent extent;
    for (const Particle& particle : particles_) {
        // Half the diagonal is at most 0.71 of the longer side, so the full side leaves room for a
        // turned picture.
        extent.Add(PlaceOf(particle, emitter), particle.size * growth);
    }
    return extent.rect;
}

}  // namespace engine
