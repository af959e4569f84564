/*
 * Forwards service calls to the cue player, Qt's event loop and the random source, putting the
 * folder before each cue's name.
 */
#include "game_services.h"

#include <QCoreApplication>

GameServices::GameServices(QString folder) : folder(std::move(folder)) {}

void GameServices::PlayCue(const std::string& file, bool loop) { cues.Play(folder + QString::fromStdString(file), loop); }

void GameServices::Yield() { QCoreApplication::processEvents(); }

void GameServices::Reseed() { random.Reseed(); }

double GameServices::Rnd() { return random.Rnd(); }
