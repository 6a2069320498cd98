// What a game does first with touchline: a runtime, a touch button of its own on the display
// root, one frame, and a launcher reply decoded. Exits 0 when each step gave what it should.
#include "LangEvent.h"
#include "com/proto/GameServerRes.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"
#include "rt/display/Clip.h"
#include "rt/text/TextField.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

namespace {

// The game's own button: the base class asks for the drawn symbol, a clip `cont` holding the
// background `bg` (a frame per style) and the text fields `tf` and `shadowTf`.
class GameButton : public com::ui::component::TouchButtonBase {
public:
    explicit GameButton(rt::Runtime& runtime)
        : TouchButtonBase({"TouchButton_Game", draw}, runtime, 160.0, 72.0, "", 30, 1) {}

private:
    static com::ui::component::Symbol::Parts draw(rt::Runtime& runtime) {
        auto cont = std::make_shared<rt::display::Clip>(runtime, 1);
        cont->setName("cont");
        auto bg = std::make_shared<rt::display::Clip>(runtime, 8);
        bg->setName("bg");
        bg->stop();
        cont->addChild(bg);
        for (const char* name : {"shadowTf", "tf"}) {
            auto field = std::make_shared<rt::text::TextField>(runtime);
            field->setName(name);
            cont->addChild(field);
        }
        return {cont};
    }
};

bool check(bool ok, const char* what) {
    std::cout << (ok ? "ok   " : "FAIL ") << what << '\n';
    return ok;
}

}  // namespace

int main() {
    auto runtime = rt::Runtime::manual();
    // The language manager's ear: a button announces itself on the root when its deferred
    // layout first runs there, at the render of the next frame.
    int announced = 0;
    runtime->root().addEventListener(LangEvent::LANG_OBJ_REGIST, [&announced](rt::events::Event&) { ++announced; });
    auto button = std::make_shared<GameButton>(*runtime);
    button->setLabel("Play");
    runtime->root().addChild(button);
    runtime->loop().advanceFrames(1);

    // ret -1 and one server named "a".
    const std::vector<std::uint8_t> reply{0x08, 0x01, 0x12, 0x03, 0x1A, 0x01, 0x61};
    com::proto::GameServerRes res;
    res.mergeFrom(reply);

    bool ok = check(button->onRoot() && button->label() == "Play", "the button shows \"Play\" on the display root");
    ok = check(announced == 1, "its first frame there laid it out and announced it") && ok;
    ok = check(res.ret() == -1 && res.servers.size() == 1 && res.servers[0].name() == "a",
               "the launcher reply decodes") && ok;
    return ok ? 0 : 1;
}
