object frmSelectPanels: TForm
  Left = 100
  Top = 80
  Caption = 'Range selection panels 区间选择'
  ClientHeight = 430
  ClientWidth = 600
  Font.Charset = GB2312_CHARSET
  Font.Height = -12
  Font.Name = '宋体'
  object spRange: TSelectPanel
    Left = 8
    Top = 8
    Width = 353
    Height = 45
    Caption = '工厂编号 (range)'
    Style = sp_Range
  end
  object spRangeOff: TSelectPanel
    Left = 8
    Top = 60
    Width = 353
    Height = 45
    Caption = '工厂编号 (disabled)'
    Style = sp_Range
    Enabled = False
  end
  object spDate: TSelectPanel
    Left = 8
    Top = 112
    Width = 353
    Height = 45
    Caption = '建档日期 (no lookup)'
    CanOpenWin = False
    EditMask = '!9999/99/99;1;_'
    ValueType = vt_Date
    DateType = dt_YYYYMMDD
    Style = sp_Range
  end
  object spVertical: TSelectPanel
    Left = 8
    Top = 164
    Width = 200
    Height = 105
    Caption = '工厂编号 (stacked)'
    UseVertical = True
    Style = sp_Range
  end
  object spVerticalOff: TSelectPanel
    Left = 216
    Top = 164
    Width = 200
    Height = 105
    Caption = 'Stacked, disabled'
    UseVertical = True
    Style = sp_Range
    Enabled = False
  end
  object spList: TSelectPanel
    Left = 8
    Top = 276
    Width = 200
    Height = 105
    Caption = '工厂编号 (list)'
    Style = sp_Discrete
    ShowColumnHeader = True
    Columns = <
      item
        Caption = '编号'
        Width = 60
      end
      item
        Caption = '名称'
        Width = 90
      end>
  end
  object spListOff: TSelectPanel
    Left = 216
    Top = 276
    Width = 200
    Height = 105
    Caption = 'List, disabled'
    Style = sp_Discrete
    Enabled = False
  end
  object spChoiceRange: TSelectPanel
    Left = 424
    Top = 8
    Width = 168
    Height = 120
    Caption = '选择: 区间'
    Style = sp_UserChoice
    UserChoice = True
  end
  object spChoiceList: TSelectPanel
    Left = 424
    Top = 136
    Width = 168
    Height = 120
    Caption = '选择: 多选'
    Style = sp_UserChoice
    UserChoice = False
  end
  object spChoiceOff: TSelectPanel
    Left = 424
    Top = 276
    Width = 168
    Height = 120
    Caption = 'Choice, disabled'
    Style = sp_UserChoice
    UserChoice = True
    Enabled = False
  end
end
