// Only other people's headers: ours change too often.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>
