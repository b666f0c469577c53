#include "playtest/watching_videos.h"

#include "engine/scene/scene.h"
#include "engine/ui/view.h"
#include "sdk/house_card.h"

namespace tallowin {

void WatchVideo(Robot& robot, std::string_view button) {
    StartVideo(robot, button);
    WaitForVideoToClose(robot.GetSession());
}

void SkipVideo(Robot& robot, std::string_view button) {
    StartVideo(robot, button);
    robot.Press("house_card_close");
    WaitForVideoToClose(robot.GetSession());
}

void StartVideo(Robot& robot, std::string_view button) {
    robot.Press(button);
    robot.GetSession().WaitUntil("a video to start", [] { return Robot::CanPress("house_card_close"); });
}

void WaitForVideoToClose(Session& session) {
    const View& view = *Scene::Get().Find<HouseCard>()->view;
    session.WaitUntil("the video to close", [&view] { return view.State() == ViewState::Hidden; });
}

}  // namespace tallowin
