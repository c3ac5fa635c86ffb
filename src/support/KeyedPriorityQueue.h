#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Support {

/// A binary min-heap of (key, value, priority) with a map from key to slot, so an entry can be
/// found and removed by its key in logarithmic time. Slot 0 is a placeholder; entries live in
/// slots 1..Count(). Ties count as higher, so a newer entry climbs above older equal ones.
/// An empty value (V{}) stands for "none".
template <class K, class V, class P, class Hash = std::hash<K>>
class KeyedPriorityQueue {
public:
    /// Called with the old and the new head value whenever the head changes.
    using FirstElementChanged = std::function<void(const V& oldHead, const V& newHead)>;

    KeyedPriorityQueue() { heap.push_back(placeHolder); }

    void OnFirstElementChanged(FirstElementChanged handler) {
        firstElementChanged = std::move(handler);
    }

    void Enqueue(const K& key, V value, P priority) {
        const V oldHead = Peek();
        if (map.contains(key))
            RemoveSilently(key);
        ++size;
        if (heap.size() == static_cast<std::size_t>(size))
            heap.push_back(placeHolder);
        int i = size;
        while (i > 1 && IsHigher(priority, heap[i / 2].priority)) {
            heap[i] = std::move(heap[i / 2]);
            *heap[i].slot = i;
            i /= 2;
        }
        int* slot = &map.try_emplace(key, 0).first->second;
        heap[i] = Node{key, std::move(value), std::move(priority), slot};
        *slot = i;
        RaiseIfChanged(oldHead);
    }

    V Dequeue() {
        if (size == 0)
            return V{};
        V result = DequeueImpl();
        const V newHead = Peek();
        if (firstElementChanged && (result != V{} || newHead != V{}))
            firstElementChanged(V{}, newHead);
        return result;
    }

    V Peek() const { return size > 0 ? heap[1].value : V{}; }

    V Remove(const K& key) {
        if (size == 0 || !map.contains(key))
            return V{};
        const V oldHead = Peek();
        V removed = RemoveSilently(key);
        RaiseIfChanged(oldHead);
        return removed;
    }

    void Clear() {
        heap.assign(1, placeHolder);
        map.clear();
        size = 0;
    }

    /// Depth-first from the head, skipping every subtree whose root has a priority above the
    /// given one; the first non-empty value the predicate accepts, or none.
    V FindByPriority(const P& priority, const std::function<bool(const V&)>& match) const {
        return size == 0 ? V{} : Find(1, priority, match);
    }

    int Count() const { return size; }
    bool Contains(const K& key) const { return map.contains(key); }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (int i = 1; i <= size; ++i)
            keys.push_back(heap[i].key);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (int i = 1; i <= size; ++i)
            values.push_back(heap[i].value);
        return values;
    }

private:
    struct Node {
        K key{};
        V value{};
        P priority{};
        // The node's entry in the map (entries of an unordered map stay put), so moving a
        // node through the heap needs no lookup of its key.
        int* slot = nullptr;
    };

    bool IsHigher(const P& a, const P& b) const { return !priorityComparer(b, a); }

    V DequeueImpl() {
        V result = heap[1].value;
        map.erase(heap[1].key);
        heap[1] = std::move(heap[size]);
        heap[size] = placeHolder;
        --size;
        if (size > 0)
            *heap[1].slot = 1;
        Heapify(1);
        return result;
    }

    V RemoveSilently(const K& key) {
        const int j = map.at(key);
        V removed = heap[j].value;
        Swap(j, size);
        heap[size] = placeHolder;
        --size;
        map.erase(key);
        // The node moved into slot j only sinks: it came from the bottom of the heap.
        if (j <= size)
            Heapify(j);
        return removed;
    }

    void Heapify(int i) {
        int best = i;
        if (2 * i <= size && IsHigher(heap[2 * i].priority, heap[i].priority))
            best = 2 * i;
        if (2 * i + 1 <= size && IsHigher(heap[2 * i + 1].priority, heap[best].priority))
            best = 2 * i + 1;
        if (best != i) {
            Swap(i, best);
            Heapify(best);
        }
    }

    void Swap(int a, int b) {
        std::swap(heap[a], heap[b]);
        if (heap[a].slot != nullptr)
            *heap[a].slot = a;
        if (heap[b].slot != nullptr)
            *heap[b].slot = b;
    }

    V Find(int i, const P& priority, const std::function<bool(const V&)>& match) const {
        if (i > size || priorityComparer(priority, heap[i].priority))
            return V{};
        if (heap[i].value != V{} && match(heap[i].value))
            return heap[i].value;
        if (V left = Find(2 * i, priority, match); left != V{})
            return left;
        return Find(2 * i + 1, priority, match);
    }

    void RaiseIfChanged(const V& oldHead) {
        const V newHead = Peek();
        if (firstElementChanged && !(oldHead == newHead))
            firstElementChanged(oldHead, newHead);
    }

    FirstElementChanged firstElementChanged;
    std::vector<Node> heap;
    Node placeHolder{};
    std::less<P> priorityComparer;
    std::unordered_map<K, int, Hash> map;
    int size = 0;
};

}  // namespace Support
