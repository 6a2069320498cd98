#include "rt/classes/ClassRegistry.h"

#include "rt/Runtime.h"

#include <algorithm>

namespace rt::classes {

void ClassRegistry::registerClass(std::string name, DisplayFactory factory) {
    classes_.insert_or_assign(std::move(name), std::move(factory));
}

void ClassRegistry::registerBitmap(std::string name, BitmapFactory factory) {
    bitmaps_.insert_or_assign(std::move(name), std::move(factory));
}

const ClassRegistry::DisplayFactory* ClassRegistry::findClass(std::string_view name) const {
    if (auto found = classes_.find(name); found != classes_.end()) return &found->second;
    return parent_ ? parent_->findClass(name) : nullptr;
}

const ClassRegistry::BitmapFactory* ClassRegistry::findBitmap(std::string_view name) const {
    if (auto found = bitmaps_.find(name); found != bitmaps_.end()) return &found->second;
    return parent_ ? parent_->findBitmap(name) : nullptr;
}

bool ClassRegistry::hasClass(std::string_view name) const { return findClass(name) || findBitmap(name); }

std::string ClassRegistry::describe(std::string_view name) const {
    return "class \"" + std::string(name) + "\" of library \"" + library_ + "\"";
}

std::shared_ptr<display::DisplayObject> ClassRegistry::create(std::string_view name, Runtime& runtime) const {
    const DisplayFactory* factory = findClass(name);
    if (!factory) throw ClassNotFoundError("unknown " + describe(name));
    return (*factory)(runtime);
}

std::shared_ptr<display::DisplayObject> ClassRegistry::createPlaced(std::string_view name, Runtime& runtime,
                                                                   display::Placement placement) const {
    const DisplayFactory* factory = findClass(name);
    if (!factory) throw ClassNotFoundError("unknown " + describe(name));
    runtime.setPendingPlacement(std::move(placement));
    struct Clear {
        Runtime& runtime;
        ~Clear() { runtime.takePendingPlacement(); }
    } clear{runtime};
    return (*factory)(runtime);
}

std::shared_ptr<display::BitmapData> ClassRegistry::createBitmap(std::string_view name) const {
    const BitmapFactory* factory = findBitmap(name);
    if (!factory) throw ClassNotFoundError("unknown bitmap " + describe(name));
    return (*factory)();
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : classes_) out.push_back(name);
    std::sort(out.begin(), out.end());
    const auto bitmaps = static_cast<std::ptrdiff_t>(out.size());
    for (const auto& [name, _] : bitmaps_) out.push_back(name);
    std::sort(out.begin() + bitmaps, out.end());
    return out;
}

}  // namespace rt::classes
