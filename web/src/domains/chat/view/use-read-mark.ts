// Sends one read request per newest message seen, and none while the window
// is hidden; a failed request is let go (the next visit marks again).
import { useEffect, useRef } from "react";

import { useMarkConversationRead } from "../../../api/resources/communication/chat";

export function useReadMark(conversationId: string, mark: string | null) {
  const markRead = useMarkConversationRead();
  const sent = useRef<string | null>(null);
  const { mutate } = markRead;
  useEffect(() => {
    if (!mark) return undefined;
    const check = () => {
      if (document.visibilityState !== "visible" || sent.current === mark) return;
      sent.current = mark;
      mutate(conversationId);
    };
    check();
    document.addEventListener("visibilitychange", check);
    return () => document.removeEventListener("visibilitychange", check);
  }, [conversationId, mark, mutate]);
}
