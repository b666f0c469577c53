// The shop's gifts and the house card.
#include "playtest/first_run.h"
#include "playtest/gallery/features.h"
#include "playtest/shopping.h"
#include "playtest/watching_videos.h"
#include "sdk/house_card.h"

namespace tallowin {

// Plays two videos to catch the card at two moments: a quarter of the way through, and during its
// thanks.
void ShootPublishing(Photographer& photographer) {
    Robot& robot = photographer.robot;
    Session& session = photographer.session;
    GetIntoGame(robot);
    GoToComputer(robot);
    robot.Press("gifts_tab");
    photographer.Shoot("gifts");

    StartVideo(robot, "video_offer_dollars");
    session.Wait(HouseCard::kLength / 4);
    photographer.ShootNow("house_card");
    WaitForVideoToClose(session);

    StartVideo(robot, "video_offer_premium");
    // Half-way into the thanks, which leaves equal room for a delay on either side. The first
    // video has to be closed by now.
    session.Wait(HouseCard::kLength + HouseCard::kThanksTime / 2);
    photographer.ShootNow("house_card_thanks");
    WaitForVideoToClose(session);
    photographer.Shoot("gifts_paid");
}

}  // namespace tallowin
