/*
 * Lays out a progress bar's stars and separators from three rating bands. Each invocation reads
 * the bar's width once and turns shares of it into x offsets, so a bar that is resized later needs
 * another invocation.
 */
#include "framework/widgets/SetupProgressBarStars.h"

#include "engine/ui/RectTransform.h"

namespace framework {

void SetupProgressBarStars::Describe(engine::Schema<SetupProgressBarStars>& schema) {
    schema.Base<ActionNode>();
    schema.Required("ok", &SetupProgressBarStars::ok);
    schema.Required("good", &SetupProgressBarStars::good);
    schema.Required("perfect", &SetupProgressBarStars::perfect);
    schema.Required("progressBar", &SetupProgressBarStars::progressBar);
    schema.Required("okStar", &SetupProgressBarStars::okStar);
    schema.Required("goodStar", &SetupProgressBarStars::goodStar);
    schema.Required("perfectStar", &SetupProgressBarStars::perfectStar);
    schema.Required("okGoodSeperator", &SetupProgressBarStars::okGoodSeperator);
    schema.Required("goodPerfectSeperator", &SetupProgressBarStars::goodPerfectSeperator);
}

void SetupProgressBarStars::Invoke() {
    const float width = progressBar.Get()->Width();
    // The offset counts from the part's anchor, so share 0 lands on the anchor itself. The y
    // offset is always set to 0.
    const auto place = [width](const Part& part, float share) {
        part.Get()->SetAnchoredPosition({width * share, 0});
    };
    const auto middle = [](const Band& band) { return (band.Get()->Min() + band.Get()->Max()) / 2; };
    // Both separators come from the good band alone, so they match the other bands only if those
    // meet it. On a bar 400 wide with good from 0.5 to 0.8, they stand at 200 and 320, and the
    // good star at 260.
    place(okGoodSeperator, good.Get()->Min());
    place(goodPerfectSeperator, good.Get()->Max());
    place(okStar, middle(ok));
    place(goodStar, middle(good));
    place(perfectStar, middle(perfect));
}

}  // namespace framework
