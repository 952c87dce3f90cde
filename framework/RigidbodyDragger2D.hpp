// Ties a 2D body to its object through the distance joint there. Depends on: eng core and physics.
#pragma once

#include "eng/core.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"

class RigidbodyDragger2D : public eng::Behaviour {
  public:
    eng::Ref<eng::DistanceJoint2D> _distanceJoint;
    void Connect(eng::Rigidbody2D* body) {
        if (!_distanceJoint)
            _distanceJoint = eng::Ref<eng::DistanceJoint2D>(GetComponent<eng::DistanceJoint2D>());
        eng::DistanceJoint2D* joint = _distanceJoint.get();
        if (!joint) {
            eng::log::warning("RigidbodyDragger2D: no DistanceJoint2D on " + gameObject().name +
                              ", nothing is connected");
            return;
        }
        joint->connectedBody = eng::Ref<eng::Rigidbody2D>(body);
        joint->Apply();
    }
};
