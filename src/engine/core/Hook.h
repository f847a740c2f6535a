#pragma once

namespace Engine {

// A callback that hangs in one HookList at a time and leaves it when either is destroyed. It lives inside whatever
// it calls, so waiting for a frame, a task or a cancellation allocates nothing and cannot dangle.
class Hook {
public:
    Hook() = default;
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;
    ~Hook() { Unlink(); }

    template <auto Method, class Target>
    void Aim(Target* target)
    {
        _target = target;
        _call = [](void* pointer) { (static_cast<Target*>(pointer)->*Method)(); };
    }

    void Unlink()
    {
        _previous->_next = _next;
        _next->_previous = _previous;
        _previous = _next = this;
    }

private:
    friend class HookList;

    Hook* _previous = this;
    Hook* _next = this;
    void (*_call)(void*) = nullptr;
    void* _target = nullptr;
};

// Hooks in the order they were added. A running hook may add, remove and destroy any hook, itself included.
class HookList {
public:
    ~HookList()
    {
        while (!IsEmpty())
            _head._next->Unlink();
    }

    bool IsEmpty() const { return _head._next == &_head; }

    void Add(Hook& hook) { InsertBefore(_head, hook); }

    // Takes each hook out and runs it, until none is left.
    void Drain()
    {
        while (!IsEmpty()) {
            Hook& hook = *_head._next;
            hook.Unlink();
            hook._call(hook._target);
        }
    }

    // Runs the hooks that are in the list now and leaves them in it. Not re-entrant.
    void RunEach()
    {
        Hook cursor;
        Hook end;
        InsertBefore(*_head._next, cursor);
        InsertBefore(_head, end);
        while (cursor._next != &end) {
            Hook& hook = *cursor._next;
            InsertBefore(*hook._next, cursor);
            hook._call(hook._target);
        }
    }

private:
    static void InsertBefore(Hook& place, Hook& hook)
    {
        hook.Unlink();
        hook._next = &place;
        hook._previous = place._previous;
        place._previous->_next = &hook;
        place._previous = &hook;
    }

    Hook _head;
};

} // namespace Engine
