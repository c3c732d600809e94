/*
 * Counts the arrival before publishing, so a listener that checks AllLoaded sees it included.
 */
#include "island/IslandLoadCounter.h"

#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"

void IslandLoadCounter::Arrive() {
    ++LoadedBlockNum;
    net::quillfen::EventCenter::Instance().EventTrigger(net::quillfen::EventKey::LoadBlockFinished);
}
