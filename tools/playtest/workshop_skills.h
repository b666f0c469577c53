// What a player does in the workshop, by input alone: dealing with job clients and bringing the mechanic his parts.
#pragma once

#include "playtest/robot.h"

namespace tallowin {

class JobClient;
struct ActiveJobDatabox;

// Until one waits by the workshop with a job to offer, ready to talk.
JobClient& WaitForJobOffer(Robot& robot);
// Until the client of this job stands at their place, ready to talk.
JobClient& WaitForJobClient(Robot& robot, const ActiveJobDatabox& job);
// Walks up and taps, and waits until `screenButton` can be pressed.
void TalkToJobClient(Robot& robot, const JobClient& client, std::string_view screenButton);
// The same, but false when the client has been sent off, as by nightfall, before the player reached them.
bool TryTalkToJobClient(Robot& robot, const JobClient& client, std::string_view screenButton);
// Taps OK, and waits until the player may walk again.
void CloseJobDetails(Robot& robot);
// On the offer's screen, at the price that it opens with. Returns the job.
ActiveJobDatabox& AcceptJobOffer(Robot& robot, const JobClient& client);
// On the offer's screen; returns once the talk is over.
void RejectJobOffer(Robot& robot);
// On the claim screen; returns once the client has paid.
void ClaimJob(Robot& robot, const JobClient& client);

// With a box in hand, from a step or two away.
void ThrowBoxAtMechanic(Robot& robot);
void ThrowBoxIntoPartsHatch(Robot& robot);
}  // namespace tallowin
