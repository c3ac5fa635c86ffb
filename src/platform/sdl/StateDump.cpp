/*
 * Turns a scene into a JSON document and writes it to disk. Build puts in the frame, the time and
 * the shown texts, then calls the registered functions for their values, so Register must run
 * before the Build that should show a member. The registrations live in one list shared by all
 * callers until it is reset.
 */
#include "platform/sdl/StateDump.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "platform/ClassState.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Text3D.h"

namespace Engine {
namespace {

struct DumpMembers final : ClassState {
    std::vector<std::pair<std::string, StateDump::Member>> members;
    void Reset() override { members.clear(); }
};

DumpMembers& Members() {
    // Built on first use, so registering works even while other static objects are still being set
    // up.
    static DumpMembers members;
    return members;
}

void CollectTexts(const SceneObject& obj, nlohmann::ordered_json& texts) {
    if (!obj.ActiveInHierarchy())
        return;
    for (const auto& c : obj.Components()) {
        const std::string* text = nullptr;
        if (!c->IsEnabled())
            continue;
        if (const auto* t = dynamic_cast<const Text*>(c.get()))
            text = &t->GetText();
        else if (const auto* t3 = dynamic_cast<const Text3D*>(c.get()))
            text = &t3->GetText();
        if (text == nullptr)
            continue;
        const std::string path = obj.Path();
        std::string key = path;
        // Three texts at Canvas/Row become Canvas/Row, Canvas/Row#2 and Canvas/Row#3, in the order
        // of the walk.
        for (int n = 2; texts.contains(key); ++n)
            key = path + "#" + std::to_string(n);
        texts[key] = *text;
    }
    for (std::size_t i = 0; i < obj.ChildCount(); ++i)
        CollectTexts(*obj.Child(i), texts);
}

}  // namespace

void StateDump::Register(std::string name, Member member) {
    for (auto& [n, m] : Members().members) {
        if (n == name) {
            // Replacing in place keeps the member's position in the output.
            m = std::move(member);
            return;
        }
    }
    Members().members.emplace_back(std::move(name), std::move(member));
}

nlohmann::ordered_json StateDump::Build(const Scene& scene) {
    nlohmann::ordered_json out;
    out["frame"] = scene.FrameCount();
    out["time"] = scene.Time();
    // Holds the third place in the output; a member registered under this name overwrites the
    // value without moving it.
    out["screenStack"] = nlohmann::ordered_json::array();
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        CollectTexts(*scene.Root(i), texts);
    out["texts"] = std::move(texts);
    for (const auto& [name, member] : Members().members) {
        if (name == "frame" || name == "time" || name == "texts")
            continue;  // the platform's own members are not replaced
        out[name] = member();
    }
    return out;
}

bool StateDump::Write(const std::filesystem::path& file, const Scene& scene, std::string* error) {
    const std::string text = Build(scene).dump(2) + "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out)
        out << text;
    // Closing flushes the buffer, so a write that fails only then is still seen by the test below.
    out.close();
    if (!out) {
        if (error)
            *error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace Engine
