// What a new player sees, in a country that asks for consent, up to the HUD and the settings.
#include "playtest/first_run.h"

#include "playtest/gallery/features.h"

namespace tallowin {

void ShootFirstRun(Photographer& photographer) {
    Robot& robot = photographer.robot;
    photographer.session.RestartInCountry("DE");

    photographer.Shoot("age");
    DeclareAge(robot, Answers{}.age);
    photographer.Shoot("consent");
    robot.Press("consent_settings");
    photographer.Shoot("consent_settings");
    robot.Press("consent_save");

    photographer.Shoot("welcome");
    robot.Press("welcome_confirm");
    photographer.Shoot("learn_to_look");
    PractiseLooking(robot);
    photographer.Shoot("learn_to_walk");
    PractiseWalking(robot);

    photographer.Shoot("hud");
    robot.Press("settings_open");
    photographer.Shoot("settings");
}

}  // namespace tallowin
