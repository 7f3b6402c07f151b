// The live view's state: the link held (only in memory, dropped when the tab
// goes), the problem of the last request and the seconds left on the link.
// A 503 means there is no machine to show yet and is no error to toast; a
// reply whose address may not be framed is a failure like any other.
import { useCallback, useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { errorMessage, isApiError } from "../../../api/api-error";
import type { AiLiveView } from "../../../api/records/ai-employees";
import { useAiLiveViewToken } from "../../../api/resources/people/ai-employees";
import { toast } from "../../../ui/toast/toast-store";
import { liveViewFrameUrl, secondsLeft } from "./machine-rules";

export type LiveViewProblem = "unavailable" | "failed" | null;

export type LiveView = {
  link: AiLiveView | null;
  problem: LiveViewProblem;
  seconds: number;
  requesting: boolean;
  request: () => void;
  drop: () => void;
};

export function useLiveView(employeeId: string): LiveView {
  const { t } = useTranslation("team");
  const token = useAiLiveViewToken();
  const [link, setLink] = useState<AiLiveView | null>(null);
  const [problem, setProblem] = useState<LiveViewProblem>(null);
  const [seconds, setSeconds] = useState(0);
  // Bumped by a drop, so a link that arrives after the machine was paused is
  // not shown.
  const generation = useRef(0);

  const expiresAt = link?.expires_at;
  useEffect(() => {
    if (!link) {
      setSeconds(0);
      return undefined;
    }
    const tick = () => {
      const left = secondsLeft(expiresAt, Date.now());
      setSeconds(left);
      // A link without an end stays until it is replaced.
      if (left === 0 && expiresAt) setLink(null);
    };
    tick();
    const timer = window.setInterval(tick, 1000);
    return () => window.clearInterval(timer);
  }, [link, expiresAt]);

  const { mutate, isPending } = token;
  const request = useCallback(() => {
    if (isPending) return;
    setProblem(null);
    const asked = generation.current;
    mutate(employeeId, {
      onSuccess: (reply) => {
        if (asked !== generation.current) return;
        const url = liveViewFrameUrl(reply?.url, window.location.origin);
        if (!url) {
          setLink(null);
          setProblem("failed");
          toast.error(t("aiDetailLiveViewFailed"));
          return;
        }
        setLink({ url, expires_at: reply.expires_at });
      },
      onError: (error) => {
        if (isApiError(error) && error.status === 503) {
          setProblem("unavailable");
          return;
        }
        setProblem("failed");
        toast.error(errorMessage(error, t("aiDetailLiveViewFailed")));
      },
    });
  }, [employeeId, isPending, mutate, t]);

  const drop = useCallback(() => {
    generation.current += 1;
    setLink(null);
  }, []);

  return { link, problem, seconds, requesting: isPending, request, drop };
}
