/*
 * Counts a label's number by tweening a fraction from 0 to 1 and writing the rounded value through
 * Show. The component stays on the label's object, so a later Run or Finish finds the count that
 * is under way.
 */
#include "ui/common/CountUp.h"

#include <cmath>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void CountUp::Run(engine::Text& label, int64_t from, int64_t to, float seconds, Format format) {
    engine::GameObject& go = label.gameObject();
    CountUp* c = go.GetComponent<CountUp>();
    if (c) {
        // Read before the tween is killed. With 60 on show, a new run from 100 to 150 goes from 60
        // to 150.
        if (c->tween_.IsActive()) from = c->shown;  // still counting: go on from what the player sees
        c->tween_.Kill();
    } else {
        c = &go.AddComponent<CountUp>();
    }
    c->format_ = std::move(format);
    c->target = to;
    c->Show(from);
    if (from == to || seconds <= 0) {
        c->Show(to);
        return;
    }
    engine::Ref<CountUp> self(c);
    const double a = static_cast<double>(from), d = static_cast<double>(to) - a;
    c->tween_ = engine::Tweens::FromTo<float>(engine::Ref<engine::Object>(&go), 0.0f, 1.0f, seconds,
                                              [self, a, d, to](const float& u) {
                                                  CountUp* s = self.get();
                                                  if (!s) return;
                                                  // From 100 to 200, a fraction of 0.25 shows 125. The
                                                  // end is written from `to` itself, so rounding
                                                  // cannot miss it.
                                                  s->Show(u >= 1 ? to : static_cast<int64_t>(std::llround(a + d * u)));
                                              })
                    .SetEase(engine::Ease::OutCubic)
                    .SetUnscaled();
}

void CountUp::Finish(engine::Text& label) {
    if (CountUp* c = label.gameObject().GetComponent<CountUp>()) {
        c->tween_.Kill();
        c->Show(c->target);
    }
}

void CountUp::Show(int64_t value) {
    shown = value;
    if (auto* t = gameObject().GetComponent<engine::Text>()) t->setText(format_ ? format_(value) : std::to_string(value));
}
