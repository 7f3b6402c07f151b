// The project's board on the service and on the realtime channel: the
// shared board transport addressed by the project, and the identity the
// signed-in employee draws under.
import { createBoardTransport } from "../../../domains/whiteboard/board-transport";
import type { EmployeeCopy } from "../../../stores/auth-store";
import type { BoardSelf, WhiteboardTransport } from "../../../domains/whiteboard/engine/transport";

export const FALLBACK_ACTOR_NAME = "Teammate";

type Identity = Pick<EmployeeCopy, "platform_user_id" | "name"> | null | undefined;

export function boardActor(employee: Identity): BoardSelf {
  return {
    actorId: employee?.platform_user_id ? String(employee.platform_user_id) : "",
    actorName: employee?.name ? employee.name : FALLBACK_ACTOR_NAME,
    actorKind: "employee",
  };
}

export function createProjectBoardTransport(projectId: string, actor: BoardSelf): WhiteboardTransport {
  return createBoardTransport({ board: { kind: "project", id: projectId }, channelId: projectId, self: () => actor });
}
