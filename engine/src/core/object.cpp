// Objects and components: slots, creation, activation, lifecycle dispatch and teardown.
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#include "core/internals.hpp"
#include "eng/log.hpp"
#include "eng/routine.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"

namespace eng {

namespace detail {
std::vector<Slot>& componentSlots() {
    static std::vector<Slot> s(1);
    return s;
}
std::vector<Slot>& objectSlots() {
    static std::vector<Slot> s(1);
    return s;
}
} // namespace detail

namespace {

struct SlotAllocator {
    std::vector<std::uint32_t> freeList;
    std::uint32_t take(std::vector<detail::Slot>& slots, void* p) {
        if (!freeList.empty()) {
            auto i = freeList.back();
            freeList.pop_back();
            slots[i].ptr = p;
            return i;
        }
        slots.push_back({p, 1});
        return static_cast<std::uint32_t>(slots.size() - 1);
    }
    void give(std::vector<detail::Slot>& slots, std::uint32_t i) {
        slots[i].ptr = nullptr;
        ++slots[i].gen;
        if (slots[i].gen == 0) slots[i].gen = 1;
        freeList.push_back(i);
    }
};

// Frees every slot (new generation each) and hands them out again from index 1 upwards.
void retire(std::vector<detail::Slot>& slots, SlotAllocator& alloc) {
    alloc.freeList.clear();
    for (std::size_t i = slots.size(); i-- > 1;) {
        slots[i].ptr = nullptr;
        if (++slots[i].gen == 0) slots[i].gen = 1;
        alloc.freeList.push_back(static_cast<std::uint32_t>(i));
    }
}

SlotAllocator& componentAlloc() {
    static SlotAllocator a;
    return a;
}
SlotAllocator& objectAlloc() {
    static SlotAllocator a;
    return a;
}
std::uint64_t& nextOrder() {
    static std::uint64_t n = 0;
    return n;
}

struct PendingDestroy {
    ObjectRef object;
    Ref<Component> component;
    double at = 0.0; // scaled time; 0 = this frame
};
std::vector<PendingDestroy>& pending() {
    static std::vector<PendingDestroy> p;
    return p;
}
bool& needsCompaction() {
    static bool b = false;
    return b;
}
// Parents whose list of children has holes left by teardown, each once.
std::vector<Ref<Transform>>& parentsWithHoles() {
    static std::vector<Ref<Transform>> v;
    return v;
}

struct InvokeEntry {
    Ref<Behaviour> owner;
    std::string op;
    double at = 0.0;
    float repeat = 0.0f;
    bool live = true;
};
std::vector<InvokeEntry>& invokes() {
    static std::vector<InvokeEntry> v;
    return v;
}

// The awoken components that may still be waiting for their Start, in creation order. A component joins
// when it is enabled on an active object (Internals::enable) and leaves when it starts, is torn down, or
// is found unable to start (disabled or inactive: every way back goes through Internals::enable again).
// So a frame in which nothing waits walks nothing.
struct StartEntry {
    std::uint64_t order = 0; // the component's creation order, kept when the entry is emptied
    Component* c = nullptr;  // null once it left (the entry goes at the end of the pass)
};
struct StartQueue {
    std::vector<StartEntry> list;
    std::uint64_t insertsBeforeBack = 0; // lets a pass see that the entries after it moved
    bool holes = false;
};
StartQueue& startQueue() {
    static StartQueue q;
    return q;
}
bool byOrder(const StartEntry& e, std::uint64_t order) { return e.order < order; }
void closeStartHoles() {
    auto& q = startQueue();
    if (!q.holes) return;
    q.holes = false;
    std::erase_if(q.list, [](const StartEntry& e) { return e.c == nullptr; });
}

} // namespace

std::vector<GameObject*>& Internals::objects() {
    static std::vector<GameObject*> v;
    return v;
}
std::vector<Component*>& Internals::components() {
    static std::vector<Component*> v;
    return v;
}
const std::vector<Component*>& allComponents() { return Internals::components(); }
std::vector<Component*>& Internals::frameList(int phase) {
    static std::vector<Component*> v[3];
    return v[phase];
}

std::string typeName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                             std::free);
    std::string s = (status == 0 && d) ? d.get() : t.name();
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

void refAbsent(const std::string& what) {
    log::error("A handle to a destroyed object was used (" + what + ")");
}

ObjectRef::ObjectRef(GameObject* go) {
    if (go) {
        index_ = go->slot_;
        gen_ = detail::objectSlots()[go->slot_].gen;
    }
}
GameObject* ObjectRef::operator->() const {
    GameObject* p = get();
    if (!p) refAbsent("GameObject");
    return p;
}

// ----- Component ------------------------------------------------------------------------------

Component::Component() = default;
Component::~Component() = default;

std::uint32_t Component::slotGen() const { return detail::componentSlots()[slot_].gen; }
Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }
bool Component::isDestroying() const { return destroying_ || destroyed_ || owner_->isDestroying(); }
bool Component::isEnabledForFrame() const {
    return started_ && wantsUpdate_ && !destroyed_ && isEnabled() && owner_->activeInHierarchy();
}
bool Component::isActiveAndEnabled() const {
    return !destroyed_ && isEnabled() && owner_->activeInHierarchy();
}
void Component::SendMessage(std::string_view op, const std::any& arg, SendMessageOptions o) {
    owner_->SendMessage(op, arg, o);
}
void Component::BroadcastMessage(std::string_view op, const std::any& arg, SendMessageOptions o) {
    owner_->BroadcastMessage(op, arg, o);
}

void Behaviour::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (!gameObject().activeInHierarchy()) return;
    if (e)
        Internals::enable(this);
    else
        Internals::disable(this);
}

void Behaviour::Invoke(std::string_view op, float delay) { InvokeRepeating(op, delay, 0.0f); }
void Behaviour::InvokeRepeating(std::string_view op, float delay, float repeat) {
    invokes().push_back(
        {Ref<Behaviour>(this), std::string(op), time::time() + static_cast<double>(delay), repeat, true});
}
void Behaviour::CancelInvoke() {
    for (auto& e : invokes())
        if (e.owner.get() == this) e.live = false;
}
void Behaviour::CancelInvoke(std::string_view op) {
    for (auto& e : invokes())
        if (e.owner.get() == this && e.op == op) e.live = false;
}
bool Behaviour::IsInvoking(std::string_view op) const {
    for (auto& e : invokes())
        if (e.live && e.owner.get() == this && e.op == op) return true;
    return false;
}

void Internals::runInvokes() {
    auto& v = invokes();
    const double now = time::time();
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!v[i].live) continue;
        Behaviour* b = v[i].owner.get();
        if (!b) {
            v[i].live = false;
            continue;
        }
        if (v[i].at > now) continue;
        std::string op = v[i].op;
        if (v[i].repeat > 0.0f)
            v[i].at += v[i].repeat;
        else
            v[i].live = false;
        if (!b->messageTable().call(*b, op, {}))
            log::error("Trying to Invoke method: " + b->typeName() + "." + op + " couldn't be called.");
    }
    std::erase_if(v, [](const InvokeEntry& e) { return !e.live; });
}

// ----- GameObject -----------------------------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)) {
    slot_ = objectAlloc().take(detail::objectSlots(), this);
    order_ = ++nextOrder();
    scene_ = scene::current();
    listIndex_ = static_cast<std::uint32_t>(Internals::objects().size());
    Internals::objects().push_back(this);
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    attach(std::move(t), detail::frameCallsDeclared<Transform>());
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

void GameObject::checkActiveInHierarchy() const {
    bool walked = true;
    for (const GameObject* g = this; g; g = g->transform_->parent_ ? g->transform_->parent_->owner_ : nullptr)
        if (!g->activeSelf_) walked = false;
    if (walked != activeInHierarchy_) {
        log::error("The kept active-in-hierarchy flag of " + name + " is out of date");
        std::abort();
    }
}

void Internals::refreshActive(GameObject* go) {
    const Transform* parent = go->transform_->parent_;
    const bool active = go->activeSelf_ && (!parent || parent->owner_->activeInHierarchy_);
    if (active == go->activeInHierarchy_) return; // the subtree's flags depend on nothing else
    go->activeInHierarchy_ = active;
    for (Transform* ch : go->transform_->kids())
        refreshActive(ch->owner_);
}

bool GameObject::dontDestroyOnLoad() const { return scene_ == scene::persistent(); }

void GameObject::attach(std::unique_ptr<Component> c, std::uint8_t frameCalls) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->slot_ = componentAlloc().take(detail::componentSlots(), raw);
    raw->order_ = ++nextOrder();
    components_.push_back(std::move(c));
    raw->listIndex_ = static_cast<std::uint32_t>(Internals::components().size());
    Internals::components().push_back(raw);
    raw->frameCalls_ = frameCalls;
    for (int phase = 0; phase < 3; ++phase) {
        if (!(frameCalls & (1u << phase))) continue;
        auto& list = Internals::frameList(phase);
        raw->frameIndex_[phase] = static_cast<std::uint32_t>(list.size());
        list.push_back(raw);
    }
    FindMiss::componentAppeared(raw);
    if (activeInHierarchy()) {
        Internals::awake(raw);
        Internals::enable(raw);
    }
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    Internals::refreshActive(this);
    const bool after = activeInHierarchy();
    if (before == after) return;
    if (after)
        Internals::activate(this);
    else
        Internals::deactivate(this);
}

bool GameObject::sendHere(std::string_view op, const std::any& arg) {
    bool handled = false;
    std::vector<Ref<Component>> snap;
    snap.reserve(components_.size());
    for (auto& c : components_)
        if (!c->destroyed_) snap.emplace_back(c.get());
    for (auto& r : snap)
        if (Component* c = r.get())
            if (c->messageTable().call(*c, op, arg)) handled = true;
    return handled;
}

static void noReceiver(std::string_view op, const GameObject& go) {
    log::error("SendMessage " + std::string(op) + " has no receiver! (" + go.name + ")");
}

void GameObject::SendMessage(std::string_view op, const std::any& arg, SendMessageOptions o) {
    if (!activeInHierarchy()) return;
    if (!sendHere(op, arg) && o == SendMessageOptions::RequireReceiver) noReceiver(op, *this);
}

void GameObject::BroadcastMessage(std::string_view op, const std::any& arg, SendMessageOptions o) {
    if (!activeInHierarchy()) return;
    bool handled = false;
    std::vector<ObjectRef> todo{ObjectRef(this)};
    for (std::size_t i = 0; i < todo.size(); ++i) {
        GameObject* g = todo[i].get();
        if (!g || !g->activeInHierarchy()) continue;
        if (g->sendHere(op, arg)) handled = true;
        for (Transform* ch : g->transform_->children())
            todo.emplace_back(&ch->gameObject());
    }
    if (!handled && o == SendMessageOptions::RequireReceiver) noReceiver(op, *this);
}

void GameObject::SendMessageUpwards(std::string_view op, const std::any& arg, SendMessageOptions o) {
    bool handled = false;
    for (Transform* t = transform_; t; t = t->parent_)
        if (t->gameObject().activeInHierarchy() && t->gameObject().sendHere(op, arg)) handled = true;
    if (!handled && o == SendMessageOptions::RequireReceiver) noReceiver(op, *this);
}

// ----- lifecycle ------------------------------------------------------------------------------

void Internals::awake(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    c->awoken_ = true;
    c->Awake();
}
void Internals::enable(Component* c) {
    queueStart(c);
    if (!c->awoken_ || c->destroyed_ || c->enabledCalled_ || !c->isEnabled()) return;
    if (!c->owner_->activeInHierarchy()) return;
    c->enabledCalled_ = true;
    FindMiss::componentAppeared(c);
    c->OnEnable();
}
void Internals::disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    c->OnDisable();
}

static void collectSubtree(GameObject* go, std::vector<ObjectRef>& out) {
    out.emplace_back(go);
    for (Transform* ch : go->transform().children())
        collectSubtree(&ch->gameObject(), out);
}

void Internals::activate(GameObject* go) {
    std::vector<ObjectRef> subtree;
    collectSubtree(go, subtree);
    for (auto& r : subtree) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy()) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components_) {
            comps.emplace_back(c.get());
            FindMiss::componentAppeared(c.get());
        }
        for (auto& rc : comps)
            if (Component* c = rc.get()) {
                awake(c);
                if (rc.get()) enable(c);
            }
    }
}

void Internals::deactivate(GameObject* go) {
    std::vector<ObjectRef> subtree;
    collectSubtree(go, subtree);
    for (auto& r : subtree) {
        GameObject* g = r.get();
        if (!g || g->activeInHierarchy()) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components_)
            comps.emplace_back(c.get());
        for (auto& rc : comps)
            if (Component* c = rc.get()) {
                if (auto* b = dynamic_cast<Behaviour*>(c)) routines::ownerDeactivated(*b);
                if (rc.get()) disable(c);
            }
    }
}

void Internals::queueStart(Component* c) {
    if (c->queuedForStart_ || c->started_ || c->destroyed_ || !c->awoken_) return;
    c->queuedForStart_ = true;
    auto& q = startQueue();
    if (q.list.empty() || q.list.back().order < c->order_) {
        q.list.push_back({c->order_, c});
        return;
    }
    // Re-enabled after it was found unable to start: back to its place among the younger ones.
    auto at = std::lower_bound(q.list.begin(), q.list.end(), c->order_, byOrder);
    while (at != q.list.end() && at->order == c->order_) // its own emptied entry, if still there
        ++at;
    q.list.insert(at, {c->order_, c});
    ++q.insertsBeforeBack;
}

// Starts, in creation order, every component that existed when the pass began and is awoken, enabled and
// active when its turn comes; a Start may enable, disable, create or destroy others: one after it in
// creation order is then judged when its turn comes, one before it waits for the next pass.
void Internals::runStarts() {
    auto& q = startQueue();
    closeStartHoles();
    if (q.list.empty()) return;
    const std::uint64_t existing = nextOrder(); // anything created during the pass is younger
    std::size_t i = 0;
    while (i < q.list.size()) {
        const StartEntry e = q.list[i];
        if (e.order > existing) break;
        Component* c = e.c;
        if (!c) {
            ++i;
            continue;
        }
        // Whether it starts or cannot start now, it leaves the list; an enabling brings it back.
        q.list[i].c = nullptr;
        q.holes = true;
        c->queuedForStart_ = false;
        if (c->started_ || !c->awoken_ || c->destroyed_ || !c->isEnabled() ||
            !c->owner_->activeInHierarchy()) {
            ++i;
            continue;
        }
        c->started_ = true;
        const std::uint64_t inserts = q.insertsBeforeBack;
        c->Start();
        if (q.insertsBeforeBack == inserts)
            ++i;
        else // entries went in before the back: find the first one younger than this
            i = static_cast<std::size_t>(
                std::upper_bound(q.list.begin(), q.list.end(), e.order,
                                 [](std::uint64_t o, const StartEntry& x) { return o < x.order; }) -
                q.list.begin());
    }
    closeStartHoles();
}

// Calls one per-frame callback on every component whose class declares it and that is started, wants
// per-frame calls, is enabled and active when its turn comes, in creation order. Components created during
// the phase wait for the next one. The tests go from the cheapest to the parent walk.
template <class F> static void dispatch(int phase, F&& call) {
    auto& v = Internals::frameList(phase);
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (!c || !c->isEnabledForFrame()) continue;
        call(c);
    }
}

void Internals::runFixedUpdate() {
    dispatch(0, [](Component* c) { c->FixedUpdate(); });
}
void Internals::runUpdate() {
    dispatch(1, [](Component* c) { c->Update(); });
}
void Internals::runLateUpdate() {
    dispatch(2, [](Component* c) { c->LateUpdate(); });
}

// ----- destroy --------------------------------------------------------------------------------

void GameObject::destroyingMark() {
    destroying_ = true;
    for (Transform* ch : transform_->children())
        ch->gameObject().destroyingMark();
}

void Destroy(GameObject* go, float delay) {
    if (!go) return;
    if (delay > 0.0f) {
        pending().push_back({ObjectRef(go), {}, time::time() + static_cast<double>(delay)});
        return;
    }
    if (go->isDestroying()) return;
    go->destroyingMark();
    pending().push_back({ObjectRef(go), {}, 0.0});
}
void Destroy(const ObjectRef& go, float delay) { Destroy(go.get(), delay); }

void Destroy(Component* c, float delay) {
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        log::error("Destroying the Transform of " + c->name() +
                   " is not allowed; destroy the object instead");
        return;
    }
    pending().push_back(
        {{}, Ref<Component>(c), delay > 0.0f ? time::time() + static_cast<double>(delay) : 0.0});
    if (delay <= 0.0f) c->destroyingMark();
}

void DestroyImmediate(GameObject* go) {
    if (!go) return;
    Internals::teardown(go);
    Internals::closeChildHoles();
}

void Internals::endOfFrame() {
    auto& p = pending();
    const double now = time::time();
    // Delayed destroys whose time has come join this frame's.
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& e : p)
        (e.at <= now ? due : later).push_back(e);
    p = std::move(later);
    for (std::size_t i = 0; i < due.size(); ++i) { // teardown may destroy more: they join `due`
        const std::size_t seen = p.size();
        auto e = due[i];
        if (GameObject* g = e.object.get())
            teardown(g);
        else if (Component* c = e.component.get())
            teardownComponent(c);
        if (p.size() == seen) continue;
        // Only entries queued by this teardown can be new; each is due now or joins the later ones.
        std::size_t keep = seen;
        for (std::size_t k = seen; k < p.size(); ++k) {
            if (p[k].at <= now)
                due.push_back(p[k]);
            else
                p[keep++] = p[k];
        }
        p.resize(keep);
    }
    closeChildHoles();
    compact();
}

void Internals::teardownComponent(Component* c) {
    if (c->destroyed_) return;
    GameObject* owner = c->owner_;
    if (auto* b = dynamic_cast<Behaviour*>(c)) routines::ownerDeactivated(*b);
    disable(c);
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    unlist(c);
    componentAlloc().give(detail::componentSlots(), c->slot_);
    auto& own = owner->components_;
    auto it = std::find_if(own.begin(), own.end(), [c](auto& u) { return u.get() == c; });
    if (it != own.end()) own.erase(it);
}

void Internals::teardown(GameObject* go) {
    ObjectRef self(go);
    go->destroying_ = true;
    // Children first (last first, so each leaves from the back of the list).
    while (!go->transform_->kids().empty()) {
        Transform* ch = go->transform_->kids().back();
        teardown(&ch->gameObject());
        if (!self.get()) return;
    }
    std::vector<Component*> comps;
    for (auto& c : go->components_)
        comps.push_back(c.get());
    for (Component* c : comps) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) routines::ownerDeactivated(*b);
        disable(c);
    }
    for (Component* c : comps) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
    if (go->transform_->parent_) leaveParent(go->transform_);
    for (auto& c : go->components_) {
        unlist(c.get());
        componentAlloc().give(detail::componentSlots(), c->slot_);
    }
    unlist(go);
    objectAlloc().give(detail::objectSlots(), go->slot_);
    // Children's transforms pointed at us; they are gone already. Free components last.
    go->components_.clear();
    delete go;
}

// A torn-down object leaves its parent's list in constant time: from the back it is popped, from anywhere
// else its entry becomes a hole. Erasing there would shift every later sibling, and siblings destroyed one
// by one in creation order sit at the front, so a frame tearing many of them down would be quadratic.
// The holes never show: every reader of a list of children (children(), childCount(), GetChild(), Find(),
// the sibling index, re-parenting, the messages, teardown's own children-first loop) reads it through
// Transform::kids(), which closes its holes first, keeping the order. So a disable or destroy callback sees
// exactly the list that erasing at once would leave: itself still there, the siblings torn down before it
// gone, those queued after it still there. (Taking every object of the frame out of its parent before any
// callback ran would be simpler, but a callback would then no longer find itself or the siblings queued
// after it under their parent.) What nobody read is closed once, at the end of the pass.
void Internals::leaveParent(Transform* t) {
    Transform* parent = t->parent_;
    auto& sib = parent->children_;
    t->parent_ = nullptr;
    refreshActive(t->owner_); // a root now (its children went before it)
    if (t->siblingIndex_ + 1 == sib.size()) {
        sib.pop_back();
        return;
    }
    sib[t->siblingIndex_] = nullptr;
    if (parent->holes_++ == 0) parentsWithHoles().emplace_back(parent);
}

void Internals::closeChildHoles() {
    auto& v = parentsWithHoles();
    for (auto& r : v)
        if (Transform* t = r.get()) t->kids();
    v.clear();
}

void Internals::unlist(Component* c) {
    auto& all = components();
    if (c->listIndex_ < all.size() && all[c->listIndex_] == c) all[c->listIndex_] = nullptr;
    for (int phase = 0; phase < 3; ++phase) {
        if (!(c->frameCalls_ & (1u << phase))) continue;
        auto& list = frameList(phase);
        if (c->frameIndex_[phase] < list.size() && list[c->frameIndex_[phase]] == c)
            list[c->frameIndex_[phase]] = nullptr;
    }
    if (c->queuedForStart_) {
        c->queuedForStart_ = false;
        auto& q = startQueue();
        for (auto at = std::lower_bound(q.list.begin(), q.list.end(), c->order_, byOrder);
             at != q.list.end() && at->order == c->order_; ++at)
            if (at->c == c) at->c = nullptr;
        q.holes = true;
    }
    needsCompaction() = true;
}
void Internals::unlist(GameObject* go) {
    auto& all = objects();
    if (go->listIndex_ < all.size() && all[go->listIndex_] == go) all[go->listIndex_] = nullptr;
    needsCompaction() = true;
}

// Closes the gaps left by teardown, keeping creation order and telling each entry its new place.
void Internals::compact() {
    if (!needsCompaction()) return;
    needsCompaction() = false;
    auto& comps = components();
    std::size_t n = 0;
    for (Component* c : comps)
        if (c) c->listIndex_ = static_cast<std::uint32_t>(n), comps[n++] = c;
    comps.resize(n);
    for (int phase = 0; phase < 3; ++phase) {
        auto& list = frameList(phase);
        n = 0;
        for (Component* c : list)
            if (c) c->frameIndex_[phase] = static_cast<std::uint32_t>(n), list[n++] = c;
        list.resize(n);
    }
    auto& objs = objects();
    n = 0;
    for (GameObject* g : objs)
        if (g) g->listIndex_ = static_cast<std::uint32_t>(n), objs[n++] = g;
    objs.resize(n);
    closeStartHoles();
}

void Internals::destroyAll() {
    auto objs = objects();
    std::vector<ObjectRef> roots;
    for (GameObject* g : objs)
        if (g && !g->transform().parent()) roots.emplace_back(g);
    for (auto& r : roots)
        if (GameObject* g = r.get()) teardown(g);
    closeChildHoles();
    pending().clear();
    invokes().clear();
    compact();
}

void Internals::reset() {
    destroyAll();
    FindMiss::componentAppeared(nullptr);
    // Every slot is freed with a new generation, never restarted: a handle kept in a static from before
    // the reset then finds nothing instead of whatever object takes its slot next.
    retire(detail::componentSlots(), componentAlloc());
    retire(detail::objectSlots(), objectAlloc());
}

void Internals::moveToScene(GameObject* go, Scene* s) {
    go->scene_ = s;
    for (Transform* ch : go->transform().children())
        moveToScene(&ch->gameObject(), s);
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform().parent()) {
        log::warning("DontDestroyOnLoad only works for root GameObjects (" + go->name + ")");
        return;
    }
    Internals::moveToScene(go, scene::persistent());
}

// ----- lookup ---------------------------------------------------------------------------------

static std::vector<FindMiss*>& rememberedMisses() {
    static auto* v = new std::vector<FindMiss*>(); // outlives the static memos that point into it
    return *v;
}

void FindMiss::remember() {
    if (remembered_) return;
    remembered_ = true;
    rememberedMisses().push_back(this);
}

void FindMiss::componentAppeared(const Component* c) {
    auto& v = rememberedMisses();
    if (v.empty()) return;
    std::erase_if(v, [c](FindMiss* m) {
        if (!m->remembered_) return true;
        if (c && !m->matches_(c)) return false;
        m->remembered_ = false;
        return true;
    });
}

GameObject* FindGameObject(std::string_view name) {
    for (GameObject* g : Internals::objects())
        if (g && !g->isDestroying() && g->activeInHierarchy() && g->name == name) return g;
    return nullptr;
}
GameObject* FindWithTag(std::string_view tag) {
    for (GameObject* g : Internals::objects())
        if (g && !g->isDestroying() && g->activeInHierarchy() && g->tag == tag) return g;
    return nullptr;
}
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : Internals::objects())
        if (g && !g->isDestroying() && g->activeInHierarchy() && g->tag == tag) out.push_back(g);
    return out;
}

} // namespace eng
