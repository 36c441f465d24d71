/*
 * Adds each subscriber to its bundle's list on construction and removes it on destruction, even in
 * the middle of a reload.
 */
#include "engine/scene/skin_subscriber.h"

#include "engine/scene/properties.h"

namespace kivrel {

SkinSubscriber::SkinSubscriber(Properties& bundle) : bundle_(bundle) {
    bundle_.subscribers_.push_back(this);
}

SkinSubscriber::~SkinSubscriber() {
    std::erase(bundle_.subscribers_, this);
}

} // namespace kivrel
