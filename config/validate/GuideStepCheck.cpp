/*
 * Turns the guide table into a list of error strings, one for each broken rule. Run walks the rows
 * in order, checks how a step ends, then looks up its target controls among the names that the
 * step's screen template builds. Those names come from reading the template's JSON and following
 * nested templates recursively, so no screen object is created. Nothing is kept between steps: a
 * template is read again for each step that needs it.
 */
#include "config/validate/GuideStepCheck.h"

#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "config/core/Constances.h"
#include "config/guide/GuideStepTools.h"
#include "config/shop/TreasureTools.h"
#include "engine/core/Resources.h"

namespace GuideStepCheck {

namespace {

// Every object name a template builds, nested templates included (an instance is named after the
// node that places it, so the placing node's name wins over the nested template's root).
void CollectNames(const nlohmann::json& node, std::set<std::string>& names, int depth) {
    // Depth grows for a child and for a nested template's child alike, so the limit also ends
    // templates that place each other. Nodes deeper than 16 add no names.
    if (!node.is_object() || depth > 16) return;
    if (auto it = node.find("name"); it != node.end() && it->is_string()) names.insert(it->get<std::string>());
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        // A nested template that cannot be found or parsed adds no names, so a target inside it is
        // reported as a missing control.
        const auto file = engine::Resources::Get().Find(it->get<std::string>(), {".prefab"});
        const auto text = file ? engine::Resources::ReadFileText(*file) : std::nullopt;
        if (text) {
            const auto doc = nlohmann::json::parse(*text, nullptr, false);
            if (auto c = doc.find("children"); !doc.is_discarded() && c != doc.end() && c->is_array())
                for (const auto& child : *c) CollectNames(child, names, depth + 1);
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) CollectNames(child, names, depth + 1);
}

// The names a screen's template holds; empty with `missing` set when there is no such template.
std::set<std::string> NamesOf(const std::string& screen, bool& missing) {
    std::set<std::string> names;
    const auto file = engine::Resources::Get().Find(screen, {".prefab"});
    const auto text = file ? engine::Resources::ReadFileText(*file) : std::nullopt;
    const auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // A template that exists but is not valid JSON counts as missing too.
    missing = !text || doc.is_discarded();
    if (!missing) CollectNames(doc, names, 0);
    return names;
}

// A target may carry the mark of a runtime copy: "Shop(Clone)" is looked up as "Shop". A name that
// is nothing but the mark stays whole.
std::string_view WithoutCloneMark(std::string_view name) {
    constexpr std::string_view mark = "(Clone)";
    if (name.size() > mark.size() && name.substr(name.size() - mark.size()) == mark) name.remove_suffix(mark.size());
    return name;
}

}  // namespace

std::vector<std::string> Run() {
    std::vector<std::string> errors;
    const std::string table = Constances::GuideStep_GuideStepsJsonPath;
    const auto& steps = GuideStepTools::Instance().steps();
    if (steps.empty()) errors.push_back(table + ": 没有任何引导步骤");
    static const std::set<std::string_view> kEnds = {"touch", "press", "chest", "stage", "placed", "turned", "skill", "fight"};
    for (size_t k = 0; k < steps.size(); ++k) {
        const GuideStepItem& s = steps[k];
        const std::string where = table + " 第 " + std::to_string(k) + " 行 (引导 " + std::to_string(s.guide) + ")";
        const std::string_view end = GuideStepTools::EndWord(s);
        if (!kEnds.count(end)) errors.push_back(where + ": 未知的结束方式 \"" + s.ends + "\"");
        if (end == "chest" && !TreasureTools::Instance().GetTreasureItem(GuideStepTools::EndNumber(s)))
            errors.push_back(where + ": 宝箱 " + std::to_string(GuideStepTools::EndNumber(s)) + " 不存在");
        if ((end == "press" || end == "touch" || end == "chest") && s.target.empty())
            errors.push_back(where + ": 这一步要点手指, 却没有目标控件");
        // Ends that need no finger, such as "fight", may leave the target empty; there is then no
        // control to look up.
        if (s.target.empty()) continue;
        if (s.screen.empty()) {
            errors.push_back(where + ": 目标 " + s.target + " 没有写明所在的界面模板");
            continue;
        }
        bool missing = false;
        const std::set<std::string> names = NamesOf(s.screen, missing);
        if (missing) {
            errors.push_back(where + ": 界面模板 " + s.screen + " 不存在");
            continue;
        }
        // The names are separated by '|' and each must exist. "A(Clone)|B" is cut at index 8,
        // giving "A(Clone)" and then "B"; with no bar left the view becomes empty and the loop
        // ends.
        std::string_view targets = s.target;
        while (!targets.empty()) {
            const size_t bar = targets.find('|');
            const std::string_view name = targets.substr(0, bar);
            if (!names.count(std::string(WithoutCloneMark(name))))
                errors.push_back(where + ": 界面模板 " + s.screen + " 中没有控件 " + std::string(name));
            targets = bar == std::string_view::npos ? std::string_view() : targets.substr(bar + 1);
        }
    }
    return errors;
}

}  // namespace GuideStepCheck
