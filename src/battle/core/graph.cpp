/*
 * Registers the shared curves and requires each of them to be supplied.
 */
#include "battle/core/graph.h"

#include "engine/scene/fields.h"

namespace game {

REGISTER_COMPONENT(Graph);

void Graph::Describe(Fields& fields) {
    REQUIRED(animMove, animTrampling, animMoveHeight, animMoveShadown, animStartItem, animPingPong);
}

}  // namespace game
