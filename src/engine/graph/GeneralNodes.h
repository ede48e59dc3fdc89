#pragma once

namespace engine {

class Types;

/// Nodes that start a flow: OnStart, OnUpdate, OnEvent, OnSignal, OnChanged.
void RegisterEventNodes(Types& types);
/// Nodes that steer a flow or act: Branch, Wait, Cooldown, ForEach, Set, RaiseSignal, Instantiate.
void RegisterFlowNodes(Types& types);
/// Nodes that reach a class's members by name: Call, Get, GetComponent, Observe.
void RegisterMemberNodes(Types& types);
/// Nodes that compute a "Result": Not, All, Any, Compare, Math, Choose, Format.
void RegisterValueNodes(Types& types);

}  // namespace engine
