#pragma once

#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Placement.h"
#include "rt/errors/ClassNotFoundError.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {
class Runtime;
}

namespace rt::classes {

// Class names to factories of display objects or bitmap data. A library's registry falls back
// on its parent (the game application's) for the classes it does not define itself.
class ClassRegistry {
public:
    using DisplayFactory = std::function<std::shared_ptr<display::DisplayObject>(Runtime&)>;
    using BitmapFactory = std::function<std::shared_ptr<display::BitmapData>()>;

    explicit ClassRegistry(std::string library, const ClassRegistry* parent = nullptr)
        : library_(std::move(library)), parent_(parent) {}

    const std::string& library() const { return library_; }

    // Registering a name again replaces its factory.
    void registerClass(std::string name, DisplayFactory factory);
    void registerBitmap(std::string name, BitmapFactory factory);
    template <class T>
    void registerType(std::string name) {
        registerClass(std::move(name), [](Runtime& rt) { return std::make_shared<T>(rt); });
    }

    bool hasClass(std::string_view name) const;
    // Raises ClassNotFoundError naming the class and this library.
    std::shared_ptr<display::DisplayObject> create(std::string_view name, Runtime& runtime) const;
    // The object made takes the placement in its constructor, as a placed instance does.
    std::shared_ptr<display::DisplayObject> createPlaced(std::string_view name, Runtime& runtime,
                                                         display::Placement placement) const;
    std::shared_ptr<display::BitmapData> createBitmap(std::string_view name) const;
    // Raises ClassNotFoundError also when the class makes something that is not a T.
    template <class T>
    std::shared_ptr<T> createAs(std::string_view name, Runtime& runtime) const {
        auto made = std::dynamic_pointer_cast<T>(create(name, runtime));
        if (!made) throw ClassNotFoundError(describe(name) + " is not of the type asked for");
        return made;
    }
    template <class T>
    std::shared_ptr<T> createPlacedAs(std::string_view name, Runtime& runtime, display::Placement placement) const {
        auto made = std::dynamic_pointer_cast<T>(createPlaced(name, runtime, std::move(placement)));
        if (!made) throw ClassNotFoundError(describe(name) + " is not of the type asked for");
        return made;
    }
    // In name order, the display classes first.
    std::vector<std::string> names() const;

private:
    // Every child a skin makes from a registry is looked up by name: hash the name once
    // instead of comparing it along a tree.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };
    template <class Factory>
    using ByName = std::unordered_map<std::string, Factory, NameHash, std::equal_to<>>;

    const DisplayFactory* findClass(std::string_view name) const;
    const BitmapFactory* findBitmap(std::string_view name) const;
    std::string describe(std::string_view name) const;

    std::string library_;
    const ClassRegistry* parent_;
    ByName<DisplayFactory> classes_;
    ByName<BitmapFactory> bitmaps_;
};

}  // namespace rt::classes
