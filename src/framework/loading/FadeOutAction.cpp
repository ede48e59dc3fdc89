#include "framework/loading/FadeOutAction.h"

#include "framework/loading/Loading.h"

namespace framework {

void FadeOutAction::Describe(engine::Schema<FadeOutAction>& schema) {
    schema.Field("Duration", &FadeOutAction::duration);
}

std::string FadeOutAction::Path() const {
    return Owner().Path() + "/Fade Out Loading";
}

void FadeOutAction::OnExecute() {
    Loading* screen = Loading::Instance();
    if (!screen) throw engine::Error("there is no loading screen");
    const float seconds = duration.Get();
    (seconds > 0 ? screen->FadeOut(seconds) : screen->FadeOut()).Subscribe(screen->Lifetime(), [] {});
}

}  // namespace framework
