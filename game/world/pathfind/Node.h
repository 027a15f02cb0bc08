#pragma once

namespace dw::PathFind {

// One cell of a search grid with the costs the search leaves on it. A node
// belongs to its Grid: parent points into the same grid's storage.
class Node {
public:
    // A price of exactly 0 makes the node a wall; any other price is the
    // node's penalty (the cost factor of entering it).
    Node(float price, int x, int y) : walkable(price != 0.0f), gridX(x), gridY(y), penalty(price) {}

    int fCost() const { return gCost + hCost; }

    bool walkable;
    int gridX;
    int gridY;
    float penalty;
    // Cost of the best known way from the start, and the estimate to the
    // target; both 0 until the search reaches the node.
    int gCost = 0;
    int hCost = 0;
    // Predecessor on the best known way; null until the search reaches it.
    const Node* parent = nullptr;
};

}  // namespace dw::PathFind
