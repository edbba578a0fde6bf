/*
 * Fills a scene with a floor, a ball, a camera and a light and returns pointers to them. The
 * systems are added first, because the render world is fetched and given its ambient colour before
 * the objects exist. The pointers are plain and own nothing, so they are good only as long as the
 * scene keeps those objects.
 */
#include "app/TestScene.h"

#include <memory>

#include "platform/input/Input.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

TestScene TestScene::Build(Scene& scene) {
  scene.AddSystem<PhysicsWorld>();
  scene.AddSystem<Input>();
  scene.AddSystem<TweenSystem>(scene);
  RenderWorld& world = RenderWorld::Of(scene);
  world.ambientColor = {0.3f, 0.33f, 0.42f, 1.0f};

  TestScene built;
  built.floor = &scene.CreateObject("Floor");
  built.floor->tag = "ground";
  // The position is the disc's centre: half of 0.5 down is y = -0.25, so the disc spans -0.5 to 0.
  built.floor->transform().SetPosition({0.0f, -floorThickness * 0.5f, 0.0f});
  Material floorLook("lit", {1.0f, 1.0f, 1.0f, 1.0f});
  floorLook.mainTexture =
      std::make_shared<Texture>(Texture::Checker(64, 2, {190, 198, 212, 255}, {150, 162, 186, 255}));
  floorLook.mainTextureScale = {4.0f, 4.0f};
  auto& floorRenderer = built.floor->AddComponent<MeshRenderer>(
      std::make_shared<Mesh>(MakeCylinder(floorRadius, floorThickness, 96)), floorLook);
  floorRenderer.castShadows = false;
  // Takes the same radius and height as the mesh, so the ball lands where the floor is drawn. The
  // floor gets no Rigidbody, unlike the ball.
  auto& floorCollider = built.floor->AddComponent<CylinderCollider>();
  floorCollider.SetRadius(floorRadius);
  floorCollider.SetHeight(floorThickness);

  built.ball = &scene.CreateObject("Ball");
  built.ball->transform().SetPosition({0.0f, dropHeight, 0.0f});
  built.ball->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakeSphere(ballRadius, 48, 24)),
                                         Material("lit", ballColor));
  built.ball->AddComponent<SphereCollider>().SetRadius(ballRadius);
  built.ball->AddComponent<Rigidbody>().SetMass(1.0f);

  GameObject& eye = scene.CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0.0f, 7.0f, -7.0f});
  eye.transform().LookAt({0.0f, 0.0f, 0.0f});
  built.camera = &eye.AddComponent<Camera>();
  built.camera->backgroundColor = {0.13f, 0.19f, 0.29f, 1.0f};
  built.camera->farClipPlane = 100.0f;

  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform().SetEulerAngles({42.0f, 60.0f, 0.0f});
  built.light = &sun.AddComponent<Light>();
  built.light->intensity = 0.9f;
  // The camera is about 9.9 from the centre (7 up, 7 back) and the floor reaches 3 farther, so 30
  // covers the whole disc.
  world.shadowDistance = 30.0f;
  return built;
}

}  // namespace whirl
