// Scenes and prefabs as XML files in the content folder, and prefab instances made at
// run time. The format:
//
//   <Scene>
//     <Object name="Main Camera" tag="MainCamera" layer="Default" position="0,0,-10">
//       <Camera orthographicSize="5.4"/>
//       <Object name="Child" active="false"> ... </Object>
//     </Object>
//     <Prefab source="RoomFrame" name="Frame" position="0,1">
//       <Set path="Buttons/Hint" active="false"/>
//       <Set path="Title" component="Text" text="Room 1"/>
//     </Prefab>
//   </Scene>
//
// Object attributes: name, tag, layer (a name or 0..31), position ("x,y" or "x,y,z"; a
// missing z keeps 0, and for scale 1), scale, rotation (degrees), active. Child elements
// of an Object are Objects, Prefab includes, and components: any other tag names a
// registered component type, and the element's attributes are the fields that the
// type's loader reads (one it never reads is an error, so a misspelt field is caught).
// Values: numbers, true/false in any case, vectors "x,y[,z]", colours "r,g,b[,a]" (0..1)
// or "#rrggbb[aa]", lists "a,b,c", sprites and clips by resource name (an empty name, or
// an empty list entry, is "none").
//
// A prefab file (prefabs/NAME.xml) holds <Prefab> with one root <Object>, named after
// the prefab when it has no name. An include names it by `source`; its other attributes
// set the instance root's object fields, and each <Set> overrides, at `path` below the
// instance root (empty: the root itself), either object fields or, with
// `component="Type"`, fields of the first component of that type. Prefabs include other
// prefabs; the outermost file's override wins.
//
// Reference paths: "/A/B" from the scene root; "A/B" from the root of the file the field
// is written in (the scene's roots, or the prefab instance's root object); "." the object
// holding the component, "./A" and "../A" from there. References are bound after the
// whole scene exists and before any creation step runs. Any error throws
// SceneLoadError naming the file, the line and the object.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneManager.h"

namespace engine {

// The scene file Resources::ScenePath(sceneName), built but not activated.
std::unique_ptr<Scene> LoadSceneFile(const std::string& sceneName);
// The same from text; `fileLabel` stands for the file in messages (tools, tests).
std::unique_ptr<Scene> LoadSceneText(const std::string& sceneName, const std::string& fileLabel,
                                     std::string text);
// Makes scene files the manager's way of building scenes by name.
void InstallSceneFiles(SceneManager& manager);

// A fresh copy of the prefab as the last child of `parent` (or as a root of the active
// scene when `parent` is nullptr). If the parent is live, the copy's creation steps run
// at once. Prefab files are read once and kept.
GameObject* Instantiate(const std::string& prefabName, GameObject* parent);
// A detached copy, for a scene root; absolute reference paths are looked up in `scene`.
std::unique_ptr<GameObject> InstantiateDetached(const std::string& prefabName,
                                                const Scene* scene = nullptr);

}  // namespace engine
