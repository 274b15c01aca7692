import { render, screen } from '@testing-library/svelte';
import { describe, expect, it, vi } from 'vitest';
import AnalysisFailurePanel from './analysis-failure-panel.svelte';
import { failureKind, serviceReasonKey } from './failure-kind';

describe('telling a video fault from a service failure', () => {
  it.each([
    ['E_VIDEO_TOO_DARK: the video is too dark to track the horse.', 'video'],
    ['E_PASS_LUNGING', 'video'],
    ['The video is too dark to see the legs', 'video'],
    ['Upload rejected: the clip shows separate passes. It must show exactly two passes', 'video'],
    ['The horse turns in both passes. It must go one way', 'video'],
    ['Worker crashed; see E_FRAMING in the log', 'video'],
    ['E_WORKER_CRASH while E_VIDEO_TOO_SHORT was checked', 'video'],
    ['E_WORKER_CRASH', 'service'],
    ['Processing timed out after 900 s', 'service'],
    ['', 'service'],
    [null, 'service'],
  ])('%j is a %s failure', (text, kind) => {
    expect(failureKind(text)).toBe(kind);
  });

  it.each([
    ['Processing timed out after 900 s', 'analysis.failure.serviceReasonTimeout'],
    ['Gateway TIMEOUT', 'analysis.failure.serviceReasonTimeout'],
    ['job TIMED_OUT', 'analysis.failure.serviceReasonTimeout'],
    ['message TTL expired', 'analysis.failure.serviceReasonTimeout'],
    ['queue ttl=900', 'analysis.failure.serviceReasonTimeout'],
    ['The worker did not settle', 'analysis.failure.serviceReasonGeneric'],
    ['A little hiccup', 'analysis.failure.serviceReasonGeneric'],
    ['Out of memory', 'analysis.failure.serviceReasonGeneric'],
  ])('the service reason of %j is %s', (text, key) => {
    expect(serviceReasonKey(text)).toBe(key);
  });
});

describe('the failure panel', () => {
  const resolveReason = (text: string) => `reason of ${text}`;

  it('shows tips and no retry for a video fault, even when retry is allowed', () => {
    render(AnalysisFailurePanel, {
      props: {
        errorMessage: 'E_VIDEO_TOO_DARK',
        canRetry: true,
        onRetry: vi.fn(),
        onNewVideo: vi.fn(),
        resolveReason,
      },
    });
    expect(screen.getByText('This video could not be analyzed')).toBeInTheDocument();
    expect(screen.getByTestId('failure-reason')).toHaveTextContent('reason of E_VIDEO_TOO_DARK');
    expect(screen.getByTestId('failure-tips')).toHaveTextContent(
      'The video sent for analysis should have 5 to 45 seconds of clear movement.',
    );
    expect(screen.queryByTestId('failure-retry')).toBeNull();
  });

  it.each([
    { canRetry: false, retryShown: false },
    { canRetry: true, retryShown: true },
  ])(
    'for a timed-out service failure with canRetry $canRetry the retry shows: $retryShown',
    ({ canRetry, retryShown }) => {
      render(AnalysisFailurePanel, {
        props: {
          errorMessage: 'Processing timed out after 900 s',
          canRetry,
          onRetry: vi.fn(),
          resolveReason,
        },
      });
      expect(
        screen.getByText("The analysis didn't finish because of a problem on our side"),
      ).toBeInTheDocument();
      expect(screen.getByTestId('failure-reason')).toHaveTextContent(
        'The analysis took longer than expected.',
      );
      expect(screen.queryByTestId('failure-tips')).toBeNull();
      expect(screen.queryByTestId('failure-retry') !== null).toBe(retryShown);
    },
  );
});
