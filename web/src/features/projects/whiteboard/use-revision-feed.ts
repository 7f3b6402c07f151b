// Revision events of the project's board while the tab is shown: any event
// for this project marks its revision lists stale, and a restore made
// anywhere reloads this copy of the board too.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useRef } from "react";

import { whiteboardRevisionKeys } from "../../../api/resources/work/project-whiteboard";
import { keepReconnecting } from "../../../realtime/reconnect";
import { getSocket } from "../../../realtime/socket";

export function useRevisionFeed(projectId: string, onRestored: () => void): void {
  const queryClient = useQueryClient();
  const restored = useRef(onRestored);
  restored.current = onRestored;

  useEffect(() => {
    if (!projectId) return undefined;
    const socket = getSocket();
    const onRevision = (payload: unknown) => {
      const body = payload && typeof payload === "object" ? (payload as { projectId?: unknown; action?: unknown }) : {};
      if (body.projectId !== undefined && body.projectId !== null && String(body.projectId) !== projectId) return;
      void queryClient.invalidateQueries({ queryKey: [...whiteboardRevisionKeys.all, projectId] });
      if (body.action === "restored") restored.current();
    };
    socket.on("whiteboard:revision", onRevision);
    const stopReconnecting = keepReconnecting(socket);
    return () => {
      socket.off("whiteboard:revision", onRevision);
      stopReconnecting();
    };
  }, [projectId, queryClient]);
}
