/*
 * Makes nodes from a template, either by building a resource file through Blueprint or by copying
 * a live tree. TreeCopier first copies nodes and components, noting which copy stands for which
 * original, and then fills in the registered fields through that map. Either way the finished tree
 * goes to Stage::Adopt, so no component step runs on a half-made copy.
 */
#include "engine/scene/Template.h"

#include <boost/core/demangle.hpp>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Stage.h"

namespace {

// Copies a live tree. Fields are copied last, when every reference has a copy to point at.
class TreeCopier {
public:
    std::unique_ptr<Node> Copy(Node& original) {
        std::unique_ptr<Node> root = CopyStructure(original);
        const CopyMap map = [this](Tracked* from) {
            const auto found = copies.find(from);
            // A reference that leads out of the copied tree has no entry and stays on its original
            // target, and null stays null.
            return found == copies.end() ? from : found->second;
        };
        for (const Pair& pair : components) {
            for (const ComponentField* field : pair.type->Fields()) field->copy(*pair.original, *pair.copy, map);
        }
        return root;
    }

private:
    struct Pair {
        const ComponentType* type;
        Component* original;
        Component* copy;
    };

    std::unique_ptr<Node> CopyStructure(Node& original) {
        std::unique_ptr<Node> node = Blueprint::CopyShape(original);
        copies[&original] = node.get();
        for (const auto& owned : original.Components()) {
            Component& component = *owned;
            // Looked up by the dynamic type, so an unregistered subclass is refused instead of
            // being copied as its base.
            const ComponentType* type = ComponentType::Of(typeid(component));
            if (!type)
                throw std::logic_error("cannot copy the unregistered " +
                                       boost::core::demangle(typeid(component).name()));
            Component* copy = node->Attach(type->create());
            copy->SetEnabled(component.Enabled());
            copies[&component] = copy;
            components.push_back({type, &component, copy});
        }
        for (const auto& child : original.OwnedChildren()) {
            // Children about to be destroyed are left out. If the original itself is doomed, so is
            // everything below it, and then all are copied.
            if (!child->Doomed() || original.Doomed()) Stage::AppendOffStage(*node, CopyStructure(*child));
        }
        return node;
    }

    std::unordered_map<Tracked*, Tracked*> copies;
    std::vector<Pair> components;
};

}  // namespace

Template Template::Load(std::string_view path) {
    // Building a template looks up every other that it names, and a fight builds some in every few frames.
    static std::set<std::string, std::less<>> found;
    // Only hits are remembered; a missing file is looked for again on each call. The path "ui/row"
    // stands for the file "ui/row.xml".
    if (!found.contains(path) && Resources::FindFile(std::string(path) + ".xml")) found.emplace(path);
    Template loaded;
    if (found.contains(path)) loaded.path = path;
    return loaded;
}

std::string Template::Name() const {
    return path.empty() ? original->name : Blueprint::Load(path).Name();
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    if (!*this) throw std::logic_error("an empty template cannot be instantiated");
    return Stage::Instance().Adopt(original ? TreeCopier().Copy(*original) : Blueprint::Load(path).Build(),
                                   parent.Get());
}
