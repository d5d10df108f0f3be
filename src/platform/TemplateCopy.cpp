// Copies a template object with its children and components.
#include "platform/TemplateCopy.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ObjectMap.h"

namespace th {
namespace {
// Copying takes two passes that share one ObjectMap. copyTree() builds the new objects and
// components and records each original beside its copy, then remapTree() walks the finished copy
// and hands the map to each component. The second pass has to wait for the first, because a
// component may refer to an object that is copied after it.
void remapTree(GameObject& o, const ObjectMap& map) {
    for (const auto& c : o.components()) {
        c->remapReferences(map);
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        remapTree(o.child(i), map);
    }
}
}  // namespace

std::unique_ptr<GameObject> TemplateCopy::copy(const GameObject& original, bool live) {
    ObjectMap map;
    std::unique_ptr<GameObject> out = copyTree(original, live, map);
    remapTree(*out, map);
    return out;
}

std::unique_ptr<GameObject> TemplateCopy::copyTree(const GameObject& original, bool live,
                                                   ObjectMap& map) {
    auto out = std::make_unique<GameObject>(original.engine(), original.name_);
    map.add(&original, out.get());
    out->tag_ = original.tag_;
    out->activeSelf_ = original.activeSelf_;
    // The copy starts without a parent, so its own flag is taken instead of the original's
    // hierarchy state, which can depend on ancestors that are not copied.
    out->activeInHierarchy_ = original.activeSelf_;
    out->live_ = live;
    out->localPosition_ = original.localPosition_;
    out->localRotation_ = original.localRotation_;
    out->localScale_ = original.localScale_;
    out->size_ = original.size_;
    out->pivot_ = original.pivot_;
    out->anchor_ = original.anchor_;
    out->fillsView_ = original.fillsView_;
    out->sortingOrder_ = original.sortingOrder_;
    for (const auto& c : original.components_) {
        std::unique_ptr<Component> copy = c->clone();
        copy->owner_ = out.get();
        // Components are recorded as well as objects, so references to either can be looked up.
        map.add(c.get(), copy.get());
        out->components_.push_back(std::move(copy));
    }
    out->forgetLookups();
    for (const auto& child : original.children_) {
        std::unique_ptr<GameObject> childCopy = copyTree(*child, live, map);
        // parent_ only points back, while children_ owns. Moving the unique_ptr leaves the child's
        // address, already in the map, valid.
        childCopy->parent_ = out.get();
        out->children_.push_back(std::move(childCopy));
    }
    return out;
}

}  // namespace th
