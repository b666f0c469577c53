// The gallery's chapters: one function to a feature, each in a file of its own and listed in gallery.cpp.
#pragma once

#include "playtest/gallery/photographer.h"

namespace tallowin {

void ShootFirstRun(Photographer& photographer);
void ShootPlaces(Photographer& photographer);
void ShootStore(Photographer& photographer);
void ShootComputer(Photographer& photographer);
void ShootBoxes(Photographer& photographer);
void ShootGrooming(Photographer& photographer);
void ShootDay(Photographer& photographer);
void ShootScreens(Photographer& photographer);
void ShootShoppers(Photographer& photographer);
void ShootCheckout(Photographer& photographer);
void ShootVehicles(Photographer& photographer);
void ShootPublishing(Photographer& photographer);
void ShootServices(Photographer& photographer);
void ShootStable(Photographer& photographer);
void ShootSamplers(Photographer& photographer);
void ShootWorkshop(Photographer& photographer);
void ShootTutorial(Photographer& photographer);
void ShootGym(Photographer& photographer);
void ShootGasStation(Photographer& photographer);

}  // namespace tallowin
