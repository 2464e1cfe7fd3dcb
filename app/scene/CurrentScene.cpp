/*
 * Holds the program's scene and takes a change through fixed stages: stale number texts are
 * dropped, the old scene is recorded if the new one differs, scene and remark are replaced, and
 * then the listeners are told. Undo and Redo exchange scenes with the history and clear the
 * remark.
 */
#include "app/scene/CurrentScene.h"

#include <algorithm>
#include <exception>
#include <utility>

TCurrentScene Scene;

void TCurrentScene::Change(const TScene& asked, const void* source, const void* group,
                           std::string remark) {
    // A copy only where a text has gone stale, so that equal scenes compare equal.
    bool stale = false;
    for (int i = 0; i < kSceneNumberCount && !stale; ++i) {
        const TTypedNumber& typed = asked.typed[std::size_t(i)];
        stale = !typed.text.empty() && !TypedFor(typed, SceneNumber(asked, i));
    }
    TScene fresh;
    if (stale) {
        fresh = asked;
        ForgetStaleTexts(fresh);
    }
    const TScene& next = stale ? fresh : asked;
    // Must come before the assignment, as the history takes the scene being left.
    if (!(next == scene_)) history_.Record(scene_, group);
    scene_ = next;
    remark_ = std::move(remark);
    Tell(source);
}

void TCurrentScene::Undo() {
    if (!history_.CanUndo()) return;
    scene_ = history_.Undo(scene_);
    remark_.clear();
    Tell(nullptr);
}

void TCurrentScene::Redo() {
    if (!history_.CanRedo()) return;
    scene_ = history_.Redo(scene_);
    remark_.clear();
    Tell(nullptr);
}

void TCurrentScene::Listen(const void* who, TListener listener) {
    listeners_.emplace_back(who, std::move(listener));
}

void TCurrentScene::Forget(const void* who) {
    std::erase_if(listeners_, [who](const auto& l) { return l.first == who; });
}

void TCurrentScene::Tell(const void* source) {
    // Each told in turn, unless forgotten by one told before it.
    std::vector<const void*> told;
    // Keys are copied because a listener may call Listen or Forget, which would invalidate
    // iterators into listeners_.
    for (const auto& l : listeners_)
        told.push_back(l.first);
    std::exception_ptr fault;
    for (const void* who : told) {
        const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                     [who](const auto& l) { return l.first == who; });
        if (it == listeners_.end()) continue;
        // A copy, so that the function outlives its entry if it forgets itself while running.
        const TListener listen = it->second;
        try {
            listen(scene_, source);
        } catch (...) {
            if (!fault) fault = std::current_exception();
        }
    }
    if (fault) std::rethrow_exception(fault);
}
