#pragma once

#include "engine/scene/Component.h"

class Template;
struct Sound;

// How rules reach the scene's pools and its sound.

/// A bullet, pick-up, enemy or text from the object pool: active, as authored, and ready to be filled in.
SceneObject& SpawnPooled(const Template& source, Vec2 position, float rotation = 0);
/// Harmless to repeat. An object of a kind that the pool has never held is destroyed instead.
void ReturnToPool(SceneObject& object);
/// Ends something that may have been made either way: back to the pool if it came from there, else destroyed.
void Discard(SceneObject& object);

/// A one-shot effect, which hands itself back through its `PooledParticle`. Null gives null, and so does an
/// effect that has had its `mostPerFrame`.
SceneObject* SpawnEffect(const Template* effect, Vec2 position, float rotation = 0);

/// For a template that content may make either: an effect if it has a `PooledParticle`, else a pooled object.
SceneObject* SpawnEffectOrPooled(const Template& source, Vec2 position);

/// Null is silence.
void PlaySfx(const Sound* sound);
