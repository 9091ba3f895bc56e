#pragma once

#include <mutex>

// A value that one thread changes and another reads whole, behind a lock
// that ThreadSanitizer sees (a worker's progress and result, read by the
// interface thread when the worker says there is news).
template <typename T>
class LockedValue
{
public:
    T get() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Value;
    }
    template <typename Change>
    void change(Change&& apply)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        apply(m_Value);
    }

private:
    mutable std::mutex m_Mutex;
    T m_Value{};
};
