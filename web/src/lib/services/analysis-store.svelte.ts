// FIXME: a stand-in with idle values until the analysis store arrives; the shell reads the members
// below and the real store replaces this file under the same name.

export type ConnectionQuality = 'good' | 'slow' | 'retrying';

export interface UploadState {
  fraction: number;
  bytesPerSecond: number | null;
  secondsLeft: number | null;
  retrying: boolean;
}

class AnalysisStore {
  get analyzing(): boolean {
    return false;
  }
  get videoUploaded(): boolean {
    return false;
  }
  get uploadState(): UploadState | null {
    return null;
  }
  get connectionQuality(): ConnectionQuality {
    return 'good';
  }

  shouldBlockNewAnalysis(): Promise<boolean> {
    return Promise.resolve(false);
  }
  setAnalysisInProgress(_flag: boolean): void {}
  startPolling(): Promise<void> {
    return Promise.resolve();
  }
  setUploadProgress(_uploadedBytes: number, _totalBytes: number, _retrying: boolean): void {}
  clearUploadProgress(): void {}
  setProgress(_value: number, _text = ''): void {}
  setEstimatedSecondsRemaining(_seconds: number | null): void {}
  setSubmittedAnalysisId(_id: string): void {}
  setVideoUploaded(_flag: boolean): void {}
  setUploadQueued(): void {}
  setCurrentAnalysisId(_id: string | null): void {}
  handleAnalysisCompletionOrFailure(_id: string): Promise<void> {
    return Promise.resolve();
  }
  handleAnalysisError(_message: string, _analysisId?: string): void {}
  clearAllStates(): void {}
}

export const analysisStore = new AnalysisStore();
